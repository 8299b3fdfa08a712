include(GoogleTest)

# Adds every source under the given folders to a target. A main.cpp belongs to a program, which names it.
function(kestrapine_sources target)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  target_sources(${target} PRIVATE ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# Precompiles the library headers that nearly every source uses, and any others given. Ours stay out,
# so that changing one rebuilds only its users.
function(kestrapine_precompile target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <mutex> <optional>
    <span> <string> <unordered_map> <variant> <vector>
    <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()

# For the code that frames and requests spend their time in; the rest builds faster at a lower level.
function(kestrapine_optimise target)
  if(NOT KESTRAPINE_SANITIZE)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-O2>)
  endif()
endfunction()

# Makes the program <folder>-tests of tests/<folder>. CTest runs each case in a process of its own.
function(kestrapine_tests folder)
  set(target ${folder}-tests)
  add_executable(${target})
  kestrapine_sources(${target} ${PROJECT_SOURCE_DIR}/tests/${folder})
  kestrapine_precompile(${target} <gtest/gtest.h> <gmock/gmock.h>)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE GTest::gmock_main ${ARGN})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES LABELS ${folder} TIMEOUT 1200)
endfunction()
