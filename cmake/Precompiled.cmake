# Precompiled headers: the Qt, standard and GoogleTest headers nearly every file includes are parsed once
# per kind of target instead of once per file, which halves the compile time of most files. Each kind has
# a small anchor target compiling its headers with the flags of that kind; the targets of the kind reuse
# them. A target whose flags change the system headers' macros cannot reuse its kind's headers: GCC warns
# (an error under -Werror) and clang refuses, so such a target keeps to its own headers (OWN_HEADERS).
option(BRIS_PCH "Precompile the headers most files include" ON)

set(bris_pch_headers_logic
    <QByteArray> <QString> <QStringList> <QList> <QHash> <QMap> <QVector> <QDir> <QFile> <QFileInfo>
    <algorithm> <array> <functional> <memory> <optional> <string> <utility> <vector>)
set(bris_pch_headers_widgets ${bris_pch_headers_logic}
    <QApplication> <QWidget> <QDialog> <QMainWindow> <QLabel> <QPushButton> <QLineEdit> <QComboBox>
    <QCheckBox> <QSpinBox> <QMenu> <QMenuBar> <QAction> <QPainter> <QTimer> <QEvent> <QKeyEvent>)
set(bris_pch_headers_tests ${bris_pch_headers_logic} <QTemporaryDir> <gtest/gtest.h> <gmock/gmock.h>)
set(bris_pch_headers_bench ${bris_pch_headers_tests} <benchmark/benchmark.h>)
set(bris_pch_headers_widget_tests ${bris_pch_headers_widgets} <QTemporaryDir> <QSignalSpy> <QTest>
    <gtest/gtest.h> <gmock/gmock.h>)

function(bris_pch_enabled out)
    if(BRIS_PCH AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        set(${out} TRUE PARENT_SCOPE)
    else()
        set(${out} FALSE PARENT_SCOPE)
    endif()
endfunction()

# bris_pch_anchor(<kind> LIBS targets...): the target compiling the headers of <kind>.
function(bris_pch_anchor kind)
    bris_pch_enabled(enabled)
    if(NOT enabled)
        return()
    endif()
    cmake_parse_arguments(A "TEST_CODE" "" "LIBS" ${ARGN})
    add_library(bris_pch_${kind} STATIC EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/cmake/precompiled/anchor.cpp)
    target_link_libraries(bris_pch_${kind} PRIVATE ${A_LIBS})
    if(A_TEST_CODE)
        bris_test_code(bris_pch_${kind})
    endif()
    target_precompile_headers(bris_pch_${kind} PRIVATE ${bris_pch_headers_${kind}})
endfunction()

# bris_precompiled(<target> <kind>): <target> reuses the precompiled headers of <kind>.
function(bris_precompiled target kind)
    if(TARGET bris_pch_${kind})
        target_precompile_headers(${target} REUSE_FROM bris_pch_${kind})
    endif()
endfunction()
