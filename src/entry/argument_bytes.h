// The bytes of arguments that a stdcall export removes from the stack; its symbol ends in this number.
// Macros only: the assembler and the export definitions read this file too.
#pragma once

#define ARGUMENT_BYTES(shape, type) BYTES_##shape(type)

#define BYTES_OneInput(type) 12
#define BYTES_ComplexToReal(type) 12
#define BYTES_RealToComplex(type) 12
#define BYTES_TwoInputs(type) 16
#define BYTES_TwoOutputs(type) 16
#define BYTES_InputAndScalar(type) BYTES_WITH_SCALAR_##type

#define BYTES_WITH_SCALAR_32f 16
#define BYTES_WITH_SCALAR_64f 20
#define BYTES_WITH_SCALAR_32fc 20
#define BYTES_WITH_SCALAR_64fc 28
