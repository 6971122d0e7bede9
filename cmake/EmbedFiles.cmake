# Script mode: writes OUTPUT, a C++ file listing every file under DIR as bytes.
file(GLOB_RECURSE files RELATIVE "${DIR}" "${DIR}/*")
list(SORT files)
set(body "")
set(table "")
set(index 0)
foreach(file IN LISTS files)
  file(READ "${DIR}/${file}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND body "alignas(8) const unsigned char file${index}[] = {${bytes}0};\n")
  string(LENGTH "${hex}" hex_length)
  math(EXPR size "${hex_length} / 2")
  string(APPEND table "    {\"${file}\", {file${index}, ${size}}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUTPUT}.tmp" "// Generated from ${DIR}; do not edit.
#include \"engine/resources/EmbeddedFile.h\"

namespace {
${body}
const engine::EmbeddedFile files[] = {
${table}    {\"\", {}},
};
}  // namespace

std::span<const engine::EmbeddedFile> ${FUNCTION}() { return {files, ${index}}; }
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
