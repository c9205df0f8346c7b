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
    target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}/src" "${CMAKE_SOURCE_DIR}/tools")
    miranowa_link(${target} ${ARGN})
endfunction()

# A program made of the current folder's main.cpp.
function(miranowa_program target)
    add_executable(${target} main.cpp)
    miranowa_link(${target} ${ARGN})
endfunction()

# A GoogleTest program of every source below the current folder. Each test runs in a process of its own.
function(miranowa_tests target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${target} ${sources})
    target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
    # Tests take far longer to optimise than to run.
    target_compile_options(${target} PRIVATE -O0)
    target_link_libraries(${target} PRIVATE GTest::gmock GTest::gtest_main)
    miranowa_link(${target} ${ARGN})
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900 LABELS ${target})
endfunction()
