# tavo_layer([USES layer...] [LINKS library...] [EXCLUDE file...])
#
# Makes the current folder a static library named after its path: platform/base is platform_base.
# Headers are included by their path from the project's root, but the root is on no include path.
# Each layer exports a folder that holds only a link to itself, so a header of a layer that is not
# among USES cannot be found. LINKS are private; EXCLUDE names sources that belong to a program.
function(tavo_layer)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "USES;LINKS;EXCLUDE")
  file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" name ${path})

  set(view ${PROJECT_BINARY_DIR}/include/${name})
  get_filename_component(parent ${view}/${path} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${view}/${path} SYMBOLIC)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
  list(REMOVE_ITEM sources ${arg_EXCLUDE} "")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${view})
  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_LINKS})
endfunction()

# tavo_tests(FOLDER [USES target...])
#
# Builds the sources in tests/FOLDER as one test program: platform/base is platform_base_tests.
function(tavo_tests folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
  string(REPLACE "/" "_" name ${folder}_tests)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  add_executable(${name} ${sources})
  # The tests' own code gains nothing from optimisation, and takes twice as long to build with it.
  target_compile_options(${name} PRIVATE -O0)
  target_link_libraries(${name} PRIVATE ${arg_USES} tests_support GTest::gmock_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/bin)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
