# In a unity build (the sanitizer preset's) a target's sources are compiled a few to a unit, so the headers they share
# are read and their inline code compiled once a unit instead of once a file. A unit takes only files of one folder,
# in name order, CMAKE_UNITY_BUILD_BATCH_SIZE at most: a file clashes only with its neighbours, whose names private to
# a file (anonymous namespaces, static) must differ from its own.
function(miranowa_units target)
    if(NOT CMAKE_UNITY_BUILD)
        return()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    foreach(source IN LISTS ARGN)
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY "${CMAKE_SOURCE_DIR}")
        string(MAKE_C_IDENTIFIER "${folder}" key)
        if(NOT DEFINED files_${key})
            set(files_${key} 0)
        endif()
        math(EXPR unit "${files_${key}} / ${CMAKE_UNITY_BUILD_BATCH_SIZE}")
        math(EXPR files_${key} "${files_${key}} + 1")
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP "${key}_${unit}")
    endforeach()
endfunction()

# Links a target against other targets (USES) and against libraries known to pkg-config (PACKAGES).
function(miranowa_link target)
    cmake_parse_arguments(ARG "" "" "USES;PACKAGES" ${ARGN})
    target_link_libraries(${target} PUBLIC fmt::fmt Threads::Threads ${ARG_USES})
    foreach(package IN LISTS ARG_PACKAGES)
        if(NOT TARGET PkgConfig::${package})
            pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
        endif()
        target_link_libraries(${target} PRIVATE PkgConfig::${package})
    endforeach()
endfunction()

# A static library of every source below the current folder, except main.cpp.
function(miranowa_library target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        # A floor that holds nothing yet passes on what it uses.
        cmake_parse_arguments(ARG "" "" "USES;PACKAGES" ${ARGN})
        add_library(${target} INTERFACE)
        target_link_libraries(${target} INTERFACE ${ARG_USES})
        return()
    endif()
    add_library(${target} STATIC ${sources})
    miranowa_units(${target} ${sources})
    target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}/src" "${CMAKE_SOURCE_DIR}/tools")
    miranowa_link(${target} ${ARGN})
endfunction()

# A program made of the current folder's main.cpp.
function(miranowa_program target)
    add_executable(${target} main.cpp)
    miranowa_link(${target} ${ARGN})
endfunction()

# A GoogleTest program of every source below the current folder. Each test runs in a process of its own. COST, in
# seconds, lets ctest start a program's long tests first instead of leaving them to the end of the run.
function(miranowa_tests target)
    cmake_parse_arguments(TESTS "" "COST" "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${target} ${sources})
    miranowa_units(${target} ${sources})
    target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
    # Tests take far longer to optimise than to run.
    target_compile_options(${target} PRIVATE -O0)
    target_link_libraries(${target} PRIVATE GTest::gmock GTest::gtest_main)
    miranowa_link(${target} ${TESTS_UNPARSED_ARGUMENTS})
    set(cost "")
    if(TESTS_COST)
        set(cost COST ${TESTS_COST})
    endif()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 900 LABELS ${target} ${cost})
    miranowa_tested(${target})
endfunction()

# Marks programs that ctest runs, so that the target "tested" builds them: all that a test run needs.
function(miranowa_tested)
    set_property(GLOBAL APPEND PROPERTY MIRANOWA_TESTED ${ARGN})
endfunction()
