# Helpers that turn each folder into its two targets: bris_<folder> (logic, Qt Core at most) and
# bris_<folder>_ui (widgets from <folder>/ui/).

# bris_logic(<folder> [DEPS targets...]): every .cpp directly in the folder, recursively under
# subfolders listed in SUBDIRS.
function(bris_logic folder)
    cmake_parse_arguments(A "" "" "DEPS;SUBDIRS" ${ARGN})
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    foreach(sub IN LISTS A_SUBDIRS)
        file(GLOB more CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/${sub}/*.cpp)
        list(APPEND srcs ${more})
    endforeach()
    if(srcs)
        add_library(bris_${folder} STATIC ${srcs})
        target_include_directories(bris_${folder} PUBLIC ${CMAKE_SOURCE_DIR})
        target_link_libraries(bris_${folder} PUBLIC Qt6::Core ${A_DEPS})
        bris_precompiled(bris_${folder} logic)
    else()
        add_library(bris_${folder} INTERFACE)
        target_include_directories(bris_${folder} INTERFACE ${CMAKE_SOURCE_DIR})
        target_link_libraries(bris_${folder} INTERFACE Qt6::Core ${A_DEPS})
    endif()
endfunction()

# bris_ui(<folder> [OWN_HEADERS] [DEPS targets...]): the widgets of <folder>/ui/. OWN_HEADERS: the
# dependencies change the system headers' macros, so the shared precompiled headers do not apply.
function(bris_ui folder)
    if(NOT BRIS_UI)
        return()
    endif()
    cmake_parse_arguments(A "OWN_HEADERS" "" "DEPS" ${ARGN})
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/ui/*.cpp)
    list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
    if(srcs)
        add_library(bris_${folder}_ui STATIC ${srcs})
        target_include_directories(bris_${folder}_ui PUBLIC ${CMAKE_SOURCE_DIR})
        target_link_libraries(bris_${folder}_ui PUBLIC bris_${folder} Qt6::Widgets Qt6::PrintSupport ${A_DEPS})
        if(NOT A_OWN_HEADERS)
            bris_precompiled(bris_${folder}_ui widgets)
        endif()
    else()
        add_library(bris_${folder}_ui INTERFACE)
        target_link_libraries(bris_${folder}_ui INTERFACE bris_${folder} Qt6::Widgets ${A_DEPS})
    endif()
endfunction()

# bris_test_code(<target>): tests build for speed of building, without optimisation or debug
# information, since they take most of the compile time and little of the run time; BRIS_TEST_OPT gives
# them the build type's flags again. The code they test keeps its own flags.
function(bris_test_code target)
    if(NOT BRIS_TEST_OPT)
        target_compile_options(${target} PRIVATE -O0 -g0)
    endif()
    # Under the sanitizers the tests' own stack temporaries (GoogleTest's macros make many) are not watched
    # for use after their scope: that check nearly doubles their compile time; the code under test keeps it.
    if(BRIS_SANITIZE)
        target_compile_options(${target} PRIVATE -fno-sanitize-address-use-after-scope)
    endif()
endfunction()

# BRIS_TEST_OBJECTS names another build tree of the same sources whose test objects this tree links
# instead of compiling its own: the sanitizer tree links the main tree's tests against its checked
# libraries. The test code itself then runs unchecked; the code under test is checked as before.
set(BRIS_TEST_OBJECTS "" CACHE PATH "Build tree whose compiled test objects this tree links")

# bris_test_objects(<target> <sources...>): gives <target> the objects another tree compiled from
# <sources> (tests/ files) and its generated meta-object code, instead of compiling them.
function(bris_test_objects target)
    set(dir ${BRIS_TEST_OBJECTS}/tests/CMakeFiles/${target}.dir)
    set(objects ${dir}/${target}_autogen/mocs_compilation.cpp.o)
    foreach(src IN LISTS ARGN)
        file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${src})
        list(APPEND objects ${dir}/${rel}.o)
    endforeach()
    set_source_files_properties(${objects} PROPERTIES EXTERNAL_OBJECT TRUE GENERATED TRUE)
    target_sources(${target} PRIVATE ${objects})
    set_target_properties(${target} PROPERTIES AUTOMOC OFF LINKER_LANGUAGE CXX)
endfunction()

# bris_test_target_sources(<target> [OWN_HEADERS] <kind> <sources...>): the sources of a test target,
# compiled here or linked from BRIS_TEST_OBJECTS.
function(bris_test_target_sources target kind)
    cmake_parse_arguments(A "OWN_HEADERS" "" "" ${ARGN})
    if(BRIS_TEST_OBJECTS)
        bris_test_objects(${target} ${A_UNPARSED_ARGUMENTS})
        return()
    endif()
    target_sources(${target} PRIVATE ${A_UNPARSED_ARGUMENTS})
    bris_test_code(${target})
    if(NOT A_OWN_HEADERS)
        bris_precompiled(${target} ${kind})
    endif()
    target_compile_definitions(${target} PRIVATE BRIS_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endfunction()

# bris_logic_tests(<folder> [OWN_HEADERS] [DEPS targets...]): tests/<folder>/*.cpp as one GoogleTest
# program.
function(bris_logic_tests folder)
    cmake_parse_arguments(A "OWN_HEADERS" "" "DEPS" ${ARGN})
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
    if(NOT srcs)
        return()
    endif()
    add_executable(tests_${folder})
    if(A_OWN_HEADERS)
        bris_test_target_sources(tests_${folder} tests OWN_HEADERS ${srcs})
    else()
        bris_test_target_sources(tests_${folder} tests ${srcs})
    endif()
    set_target_properties(tests_${folder} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(tests_${folder} PRIVATE bris_test_support ${A_DEPS} GTest::gmock GTest::gtest_main)
    if(BRIS_SANITIZE)
        # The sanitizers' run-time takes longer to start than most cases take to run, so each program runs
        # its cases in one process, reporting only the failures.
        add_test(NAME tests_${folder} COMMAND tests_${folder} --gtest_brief=1)
        set_tests_properties(tests_${folder} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS logic)
    else()
        gtest_discover_tests(tests_${folder} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
            PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS logic)
    endif()
endfunction()

# bris_ui_tests(<folder> [OWN_HEADERS] [DEPS targets...]): tests/<folder>/ui/*.cpp, widgets driven
# offscreen.
function(bris_ui_tests folder)
    if(NOT BRIS_UI)
        return()
    endif()
    cmake_parse_arguments(A "OWN_HEADERS" "" "DEPS" ${ARGN})
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/ui/*.cpp)
    if(NOT srcs)
        return()
    endif()
    add_executable(tests_${folder}_ui ${srcs} ${CMAKE_SOURCE_DIR}/tests/support/ui/qt_gtest_main.cpp)
    bris_test_code(tests_${folder}_ui)
    if(NOT A_OWN_HEADERS)
        bris_precompiled(tests_${folder}_ui widget_tests)
    endif()
    set_target_properties(tests_${folder}_ui PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(tests_${folder}_ui PRIVATE bris_test_support ${A_DEPS} Qt6::Test Qt6::Widgets
        GTest::gmock GTest::gtest)
    target_compile_definitions(tests_${folder}_ui PRIVATE BRIS_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    gtest_discover_tests(tests_${folder}_ui DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS ui)
endfunction()
