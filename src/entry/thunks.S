// The exported symbols. Each is one jump through its slot of ThunkTable, and touches nothing.

#include "entry/argument_bytes.h"

        .text
        .set slot, 0

        .macro thunk name, bytes
        .p2align 3
#ifdef _WIN32
        .globl _\name\()@\bytes
_\name\()@\bytes:
        jmp *_ThunkTable + 4 * slot
#else
        .globl \name
        .type \name, @function
\name:
        jmp *ThunkTable + 8 * slot(%rip)
#endif
        .set slot, slot + 1
        .endm

#define MTHVM_NAME(name, family, type, shape, slot) thunk name, ARGUMENT_BYTES(shape, type);
#include "entry/export_list.h"
        thunk mthvmGetLibVersion, 0

#ifndef _WIN32
        .section .note.GNU-stack, "", @progbits
#endif
