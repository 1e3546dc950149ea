# Fails when a stored value is read with a default given on the spot instead of through its declared
# key (game/*/...Keys.h): a default repeated by hand drifts from the declared one.
# Flags, outside the declaration files and the store's own implementation (game/core/store):
#   string-keyed store reads (GetInt, GetFloat, GetLong, GetString, GetBool, GetVector3 with a key
#   and a default), and keys made up on the spot (Key<...>{"name", ...}, KeyFamily<...>).
# cmake -DSOURCE=<project dir> -P KeyDefaultsCheck.cmake
cmake_policy(SET CMP0007 NEW)
set(reads "GetInt|GetFloat|GetLong|GetString|GetBool|GetVector3")
set(patterns
    "(Player|PlayerStore|PlayerEconomy|CacheSystem)::(${reads})[ \t]*\\("
    "(Plain|Protected)\\(\\)[ \t]*\\.[ \t]*(${reads})[ \t]*\\("
    "(^|[^:.>A-Za-z0-9_])(${reads})[ \t]*\\("
    "(^|[^A-Za-z0-9_])Key<[^>]*>[ \t]*[({][ \t]*\""
    "(^|[^A-Za-z0-9_])KeyFamily<")
set(bad "")
file(GLOB_RECURSE files ${SOURCE}/game/*.h ${SOURCE}/game/*.cpp ${SOURCE}/scenes/*.h ${SOURCE}/scenes/*.cpp
     ${SOURCE}/app/*.h ${SOURCE}/app/*.cpp)
foreach(f ${files})
  file(RELATIVE_PATH rel ${SOURCE} ${f})
  if(rel MATCHES "Keys\\.(h|cpp)$" OR rel MATCHES "^game/core/store/")
    continue()
  endif()
  foreach(pattern ${patterns})
    file(STRINGS ${f} lines REGEX "${pattern}")
    foreach(line ${lines})
      if(line MATCHES "^[ \t]*//")
        continue()
      endif()
      string(STRIP "${line}" line)
      list(APPEND bad "${rel}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(bad)
  list(REMOVE_DUPLICATES bad)
  list(JOIN bad "\n  " text)
  message(FATAL_ERROR "store reads with a default outside the key declarations:\n  ${text}")
endif()
