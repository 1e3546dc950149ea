# Common compile flags for every target of the project.
add_library(sa_flags INTERFACE)
target_compile_options(sa_flags INTERFACE
  -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers
  # Float arithmetic must stay exactly 32-bit where the game says so.
  -ffp-contract=off -fno-fast-math)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(sa_flags INTERFACE -Wshadow=local
    # GCC 12's variable tracking can take gigabytes on lambda-heavy files with -O2 -g.
    -fno-var-tracking-assignments)
elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # Clang's nearest to GCC's -Wshadow=local: locals shadowing locals, parameters included.
  target_compile_options(sa_flags INTERFACE -Wshadow-uncaptured-local)
endif()
if(SA_WERROR)
  target_compile_options(sa_flags INTERFACE -Werror)
endif()
if(SA_SANITIZE)
  target_compile_options(sa_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(sa_flags INTERFACE -fsanitize=address,undefined)
endif()
if(SA_FUZZ)
  # Coverage feedback for libFuzzer in every library a fuzz target links; the targets add the driver.
  # clang 14's indirect-call type check cannot be assembled beside the coverage counters in some
  # files ("Cannot represent a difference across sections"), so the fuzz builds go without it.
  target_compile_options(sa_flags INTERFACE -fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()
