#!/usr/bin/env bash
# Checks the import graph of the sources: widgets only in ui/ folders (and platform/qt/, the widget
# implementations of the platform interfaces), the core on the core and the platform alone, the file logic
# on those and itself, no subsystem including or taking the application object of the composition root
# (app/, and convert/, the converter's own root), hooks wired only in app/, no test of a wired service
# against null outside app/ (an unwired service is its null object), no scope of what a procedure writes
# taken as const&, every entry point on the one assembly, and no circle between folders.
# Usage: check-architecture.sh <source dir>
set -uo pipefail
cd "${1:?source dir}"
status=0
product=(core files render editor models midi midi_import output platform app convert brisforge brisprobe)
qt_widgets=/usr/include/x86_64-linux-gnu/qt6/QtWidgets

fail() {
    echo "$1"
    status=1
}

sources() { # the .cpp and .h files of the given folders that exist
    local dirs=()
    for d in "$@"; do [ -d "$d" ] && dirs+=("$d"); done
    [ ${#dirs[@]} -gt 0 ] && find "${dirs[@]}" -name '*.cpp' -o -name '*.h'
}

# The class headers of Qt Widgets, as a pattern of #include lines.
widget_pattern="#include <(QtWidgets/[^>]*"
for header in "$qt_widgets"/Q*; do
    widget_pattern+="|$(basename "$header")"
done
widget_pattern+=")>"

while IFS= read -r file; do
    case "$file" in */ui/* | platform/qt/*) continue ;; esac
    if grep -qE "$widget_pattern" "$file"; then
        fail "widget header outside a ui/ folder: $file: $(grep -hE "$widget_pattern" "$file" | head -1)"
    fi
    if grep -qE '#include "([^"]*/ui/|platform/qt/)' "$file"; then
        fail "widget file included outside a ui/ folder: $file: $(grep -hE '#include "([^"]*/ui/|platform/qt/)' "$file" | head -1)"
    fi
done < <(sources "${product[@]}")

while IFS= read -r file; do
    bad=$(grep -hE '#include "' "$file" | grep -vE '#include "(core|platform)/' | head -1)
    [ -n "$bad" ] && fail "core/ reaches beyond core/ and platform/: $file: $bad"
done < <(sources core)

while IFS= read -r file; do
    case "$file" in app/* | convert/*) continue ;; esac
    bad=$(grep -hE '#include "app/' "$file" | head -1)
    [ -n "$bad" ] && fail "a subsystem includes the composition root: $file: $bad"
done < <(sources "${product[@]}")

while IFS= read -r file; do
    case "$file" in app/* | convert/*) continue ;; esac
    bad=$(grep -hE 'Application&' "$file" | head -1)
    [ -n "$bad" ] && fail "a subsystem takes the application object: $file: $bad"
done < <(sources "${product[@]}")

while IFS= read -r file; do
    case "$file" in files/ui/*) continue ;; esac
    bad=$(grep -hE '#include "' "$file" | grep -vE '#include "(core|platform|files)/' | head -1)
    [ -n "$bad" ] && fail "files/ reaches beyond the core, the platform and its own files: $file: $bad"
done < <(sources files)

while IFS= read -r file; do
    case "$file" in app/*) continue ;; esac
    bad=$(grep -hE 'hooks\.[A-Za-z]+ *= ' "$file" | head -1)
    [ -n "$bad" ] && fail "a hook wired outside the composition root: $file: $bad"
done < <(sources "${product[@]}")

# The services the composition root wires stand as null objects until then: nothing tests them against null.
services='(settings|view|cursorView|editDialogs|scoreDialogs|fileWriter|editCursor|recentMenu|choosers|desktop)'
null_test="(\\b$services *[!=]= *nullptr|(if \\(|!|&& |\\|\\| )[A-Za-z_]+(\\.|->)$services *(\\)|&&|\\|\\||\\?))"
while IFS= read -r file; do
    case "$file" in app/*) continue ;; esac
    bad=$(grep -hE "$null_test" "$file" | head -1)
    [ -n "$bad" ] && fail "a wired service tested against null outside the composition root: $file: $bad"
done < <(sources "${product[@]}" fuzz)

# The hooks are the composition root's: a subsystem's scope carries the few calls upward it makes, never
# the whole set (through which it could reach the reset of the whole application).
while IFS= read -r file; do
    case "$file" in app/* | core/app_hooks.h) continue ;; esac
    bad=$(grep -hE '#include "core/app_hooks.h"|\bAppHooks\b' "$file" | head -1)
    [ -n "$bad" ] && fail "a subsystem takes the whole set of hooks: $file: $bad"
done < <(sources "${product[@]}")

# A scope of references to what a procedure writes is taken as &: taken const& it would still hand out
# those references, and the signature would say the procedure only reads.
written_scopes=(EditorScope ModelLoadScope ModelOpenScope ModelSaveScope NoteAssistScope ModelCompletionScope
    ModelWindowScope ModelWizardScope UndoScope EditBoxScope NoteBufferScope CursorLayoutScope
    ScoreDialogScope WaitMessageScope FilesScope RecordDialogScope OptionsScope RecentFilesScope
    PlaybackContext OutputScope DrawingCore DrawingScope RedrawScope ScoreViewScope)
written_pattern="\\bconst ($(IFS='|'; echo "${written_scopes[*]}")) *&"
while IFS= read -r file; do
    bad=$(grep -hE "$written_pattern" "$file" | head -1)
    [ -n "$bad" ] && fail "a scope that hands out what it writes taken as const&: $file: $bad"
done < <(sources "${product[@]}" tests bench fuzz)

# Every entry point that builds an application builds it through the one assembly, which alone connects the
# hooks: the programs' and drivers' main, the fuzz targets and the tests' TestApp.
while IFS= read -r file; do
    case "$file" in app/assembly.cpp | app/hooks.cpp | app/hooks.h) continue ;; esac
    bad=$(grep -hE '\bConnectHooks\(' "$file" | head -1)
    [ -n "$bad" ] && fail "hooks connected outside the assembly: $file: $bad"
done < <(sources "${product[@]}" fuzz tests bench)
entry_points=(tests/support/test_app.cpp)
while IFS= read -r file; do
    grep -qE '#include "app/' "$file" && entry_points+=("$file")
done < <(grep -rlE 'int main\(|LLVMFuzzerTestOneInput' --include='*.cpp' "${product[@]}" fuzz tests bench tools 2>/dev/null)
for file in "${entry_points[@]}"; do
    grep -qE '\bAssembledApplication\b' "$file" "${file%.cpp}.h" 2>/dev/null || fail "an entry point without the assembly: $file"
done

# No circle between folders: the graph of which folder includes which (a folder's ui/ and implementation
# subfolders counted with it) must sort.
folder_edges() {
    while IFS= read -r file; do
        from=${file%%/*}
        grep -hoE '^#include "[a-z_]+/' "$file" | sed -E 's/^#include "([a-z_]+)\//\1/' | while read -r to; do
            [ "$to" != "$from" ] && echo "$from $to"
        done
    done < <(sources "${product[@]}") | sort -u
}
if ! loop=$(folder_edges | tsort 2>&1 >/dev/null); then
    fail "a circle between folders: $(echo "$loop" | grep -v 'input contains a loop' | sed 's/^tsort: //' | tr -s ' \n' ' ')"
fi

[ $status -eq 0 ] && echo "the import graph holds"
exit $status
