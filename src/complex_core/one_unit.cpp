// The whole core as one unit, so that the routines it nests inline into each complex function, and pass
// their extended values in registers rather than through memory.

#include "complex_core/exp_ext.cpp"
#include "complex_core/exp_log_root.cpp"
#include "complex_core/hyperbolic.cpp"
#include "complex_core/hyperbolic_ext.cpp"
#include "complex_core/inverse.cpp"
#include "complex_core/invhyperbolic_ext.cpp"
#include "complex_core/invtrig_ext.cpp"
#include "complex_core/log_ext.cpp"
#include "complex_core/sqrt_ext.cpp"
#include "complex_core/trig_ext.cpp"
