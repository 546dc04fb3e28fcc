# Part of the Windows install (WindowsPackages.cmake), with klaverin_strip set to
# MinGW's strip: the DLLs in CMAKE_INSTALL_PREFIX lose their debug information and
# klaverin.exe its symbols, nothing else. strip writes the time it runs (or
# SOURCE_DATE_EPOCH) into the PE header, so each DLL is given its own header time
# back and klaverin.exe none (0, as it was linked: --no-insert-timestamp).

# The time in the COFF header, which follows the "PE\0\0" at the offset in byte 60.
function(klaverin_pe_time file out)
  file(READ "${file}" hex OFFSET 60 LIMIT 4 HEX)
  klaverin_little_endian("${hex}" offset)
  file(READ "${file}" signature OFFSET ${offset} LIMIT 4 HEX)
  if(NOT signature STREQUAL "50450000")
    message(FATAL_ERROR "${file}: not a PE file")
  endif()
  math(EXPR offset "${offset} + 8")
  file(READ "${file}" hex OFFSET ${offset} LIMIT 4 HEX)
  klaverin_little_endian("${hex}" time)
  set(${out} ${time} PARENT_SCOPE)
endfunction()

function(klaverin_little_endian hex out)
  string(REGEX REPLACE "(..)(..)(..)(..)" "\\4\\3\\2\\1" hex "${hex}")
  math(EXPR value "0x${hex}")
  set(${out} ${value} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE klaverin_dlls "${CMAKE_INSTALL_PREFIX}/*.dll")
foreach(dll IN LISTS klaverin_dlls)
  klaverin_pe_time("${dll}" time)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env SOURCE_DATE_EPOCH=${time}
                          "${klaverin_strip}" --strip-debug "${dll}"
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(GLOB klaverin_programs "${CMAKE_INSTALL_PREFIX}/*.exe")
foreach(program IN LISTS klaverin_programs)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env SOURCE_DATE_EPOCH=0 "${klaverin_strip}" "${program}"
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
