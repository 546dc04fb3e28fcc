# Writes OUTPUT, a C++ source whose klaverin::test::FUNCTION() returns the bytes of
# INPUT. CMake has no command that builds a file into a program, and the tests that read
# these tables run where the source tree may not be.
#   cmake -DINPUT=table.tsv -DOUTPUT=Table.cpp -DFUNCTION=TableText -P EmbedText.cmake
file(READ "${INPUT}" hex HEX)
if(hex STREQUAL "")
  message(FATAL_ERROR "${INPUT} is empty")
endif()
# Sixteen bytes a line.
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){16})" "\\1\n    " bytes "${bytes}")
get_filename_component(name "${INPUT}" NAME)
file(WRITE "${OUTPUT}.new" "// Made from ${name} by EmbedText.cmake.
#include <string_view>

namespace klaverin::test {
namespace {
constexpr unsigned char Bytes[] = {
    ${bytes}
};
} // namespace

std::string_view ${FUNCTION}() {
    return {reinterpret_cast<const char*>(Bytes), sizeof(Bytes)};
}

} // namespace klaverin::test
")
# Rewritten only when it changes, so that touching the table alone rebuilds nothing.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
