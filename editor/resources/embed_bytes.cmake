# Writes a C++ source holding a file's bytes as an array:
#   cmake -DINPUT=FILE -DOUTPUT=SOURCE -DNAME=IDENTIFIER -DHEADER=INCLUDE -P embed_bytes.cmake
# The source defines `const uint8_t NAME[]` and `const size_t NAMESize` in namespace tavorin,
# as HEADER declares them.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){16})" "\\1\n  " bytes "${bytes}")
file(WRITE ${OUTPUT}
  "// Made by embed_bytes.cmake from ${INPUT}.\n"
  "#include \"${HEADER}\"\n\n"
  "namespace tavorin {\n\n"
  "const uint8_t ${NAME}[] = {\n  ${bytes}\n};\n"
  "const size_t ${NAME}Size = ${size};\n\n"
  "}  // namespace tavorin\n")
