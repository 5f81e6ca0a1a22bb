# libjpeg-turbo, built by tools/setup as a static library for each architecture into
# build/jpeg/ARCH: the imported target tavorin_jpeg.
if(WIN32 AND CMAKE_SYSTEM_PROCESSOR STREQUAL "x86")
  set(TAVORIN_JPEG_DIR ${PROJECT_SOURCE_DIR}/build/jpeg/i686)
elseif(WIN32)
  set(TAVORIN_JPEG_DIR ${PROJECT_SOURCE_DIR}/build/jpeg/x86_64)
else()
  set(TAVORIN_JPEG_DIR ${PROJECT_SOURCE_DIR}/build/jpeg/native)
endif()
if(NOT EXISTS ${TAVORIN_JPEG_DIR}/installed)
  message(FATAL_ERROR "libjpeg-turbo is not built in ${TAVORIN_JPEG_DIR}: run tools/setup")
endif()
add_library(tavorin_jpeg STATIC IMPORTED GLOBAL)
set_target_properties(tavorin_jpeg PROPERTIES
  IMPORTED_LOCATION ${TAVORIN_JPEG_DIR}/lib/libjpeg.a
  INTERFACE_INCLUDE_DIRECTORIES ${TAVORIN_JPEG_DIR}/include)
# The static decoder that the JPEG benchmark measures against.
set(TAVORIN_DJPEG ${TAVORIN_JPEG_DIR}/build/djpeg-static${CMAKE_EXECUTABLE_SUFFIX})
