set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")

# Option records are filled with designated initialisers that leave the other fields at their defaults.
# g++ 12 reports overlapping copies inside std::string that are not there, hence -Wno-restrict.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict -pipe)
add_link_options(-Wl,--as-needed)

# A unity build (see miranowa_units) takes eight files to a unit. A type in an anonymous namespace used by a class of
# the same file is fine, though g++ warns of it once the file is included into a unit.
set(CMAKE_UNITY_BUILD_BATCH_SIZE 8 CACHE STRING "Sources of one folder in one unit of a unity build")
if(CMAKE_UNITY_BUILD)
    add_compile_options(-Wno-subobject-linkage)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
