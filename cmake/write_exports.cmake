# Writes the module definition file OUTPUT from SOURCES/entry/exports.in, preprocessed by COMPILER.
execute_process(COMMAND ${COMPILER} -E -P -x c -I${SOURCES} ${SOURCES}/entry/exports.in
                OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "@ " "@" text "${text}")
string(REGEX MATCHALL "mth[A-Za-z0-9_]+@[0-9]+" symbols "${text}")

set(definitions "LIBRARY mthvm.dll\nEXPORTS\n")
set(ordinal 0)
foreach(symbol IN LISTS symbols)
  math(EXPR ordinal "${ordinal} + 1")
  string(APPEND definitions "  ${symbol} @${ordinal}\n")
endforeach()
file(WRITE ${OUTPUT} "${definitions}")
