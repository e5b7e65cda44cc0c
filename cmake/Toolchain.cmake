set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers)
# A seed decides the whole run, so the arithmetic must be the same everywhere: no fused multiply-adds.
# Nothing reads errno after a square root, and not setting it lets the hot loops vectorise.
add_compile_options(-ffp-contract=off -fno-math-errno)

if(DUSKFIELD_WERROR)
  add_compile_options(-Werror)
endif()

if(DUSKFIELD_SANITIZE)
  add_compile_options(-fsanitize=${DUSKFIELD_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${DUSKFIELD_SANITIZE})
endif()
