# Writes a C++ source holding a file's bytes:
#   cmake -DINPUT=FILE -DOUTPUT=SOURCE -DNAME=IDENTIFIER -P embed_bytes.cmake
# The source defines `const StoredBytes NAME` (stored_pictures.h) over an array of them.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){16})" "\\1\n  " bytes "${bytes}")
get_filename_component(file_name ${INPUT} NAME)
file(WRITE ${OUTPUT}
  "// Made by embed_bytes.cmake from ${file_name}.\n"
  "#include \"editor/resources/stored_pictures.h\"\n\n"
  "namespace tavorin {\n"
  "namespace {\n\n"
  "const uint8_t kBytes[] = {\n  ${bytes}\n};\n\n"
  "}  // namespace\n\n"
  "const StoredBytes ${NAME} = {kBytes, ${size}};\n\n"
  "}  // namespace tavorin\n")
