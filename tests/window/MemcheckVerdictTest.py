#!/usr/bin/env python3
"""scripts/lib/memcheck-verdict, which decides for scripts/memcheck whose each valgrind
report is, counts every report with a frame of the project's against it, however deep
beneath the libraries' frames, and lets the libraries' own pass.

Each case is one report as valgrind 3.19 writes it with scripts/memcheck's options (a
frame of the project's reads "(build/default/./window/Unit1.cpp:164)", the build
naming the checkout "."), fed to the verdict alone in a log and then all together.

Usage: MemcheckVerdictTest.py MEMCHECK-VERDICT
"""
import os
import subprocess
import sys
import tempfile

ROOT = "/home/kbar/klaverin"
NEW = "   at 0x484320F: operator new(unsigned long) (in /usr/libexec/valgrind/vgpreload_memcheck-amd64-linux.so)"
QT = "/usr/lib/x86_64-linux-gnu/libQt6{}.so.6.4.2"
START = ["   by 0x4A1E249: (below main) (libc_start_call_main.h:58)"]

# Each: what it is, the build folder, the report's lines, whether it is the project's.
CASES = [
    ("the project's leak beneath Qt's frames", f"{ROOT}/build/default", [
        "64 bytes in 1 blocks are definitely lost in loss record 1,502 of 1,760",
        NEW,
        f"   by 0x5F1C2E1: QWidgetPrivate::init(QWidget*, QFlags<Qt::WindowType>) (in {QT.format('Widgets')})",
        f"   by 0x5F2D0A7: QLabel::QLabel(QWidget*, QFlags<Qt::WindowType>) (in {QT.format('Widgets')})",
        f"   by 0x6A0B13C: QMetaObject::activate(QObject*, int, void**) (in {QT.format('Core')})",
        f"   by 0x5F71E0D: QAbstractButton::clicked(bool) (in {QT.format('Widgets')})",
        f"   by 0x6A2F5A1: QObject::event(QEvent*) (in {QT.format('Core')})",
        "   by 0x1A2B3C: Unit1::showNotice() (build/default/./window/Unit1.cpp:164)",
        f"   by 0x69D4F1B: QCoreApplication::exec() (in {QT.format('Core')})",
        "   by 0x10C1E2: main (build/default/./window/Project1.cpp:21)",
    ] + START, True),
    ("the project's leak at start-up, in a static initialiser", f"{ROOT}/build/default", [
        "24 bytes in 1 blocks are definitely lost in loss record 12 of 1,760",
        NEW,
        "   by 0x11A4F0: __static_initialization_and_destruction_0 (build/default/./catalogue/Catalogue.cpp:40)",
        "   by 0x11A5B7: _GLOBAL__sub_I_Catalogue.cpp (build/default/./catalogue/Catalogue.cpp:88)",
        "   by 0x4A1E3C4: call_init (libc-start.c:145)",
        "   by 0x4A1E3C4: __libc_start_main@@GLIBC_2.34 (libc-start.c:347)",
        "   by 0x10B9A0: (below main) (in /home/kbar/klaverin/build/default/bench/klaverin_startup_probe)",
    ], True),
    ("the project's leak at start-up, in a program without its debug information", f"{ROOT}/build/default", [
        "16 bytes in 1 blocks are definitely lost in loss record 3 of 900",
        NEW,
        f"   by 0x69B1E02: QCoreApplicationPrivate::init() (in {QT.format('Core')})",
        f"   by 0x69B2A10: QApplication::QApplication(int&, char**, int) (in {QT.format('Widgets')})",
        f"   by 0x10C0F1: ??? (in {ROOT}/build/default/bench/klaverin_startup_probe)",
    ] + START, True),
    ("the project's leak, built outside the checkout", "/tmp/elsewhere", [
        "32 bytes in 2 blocks are definitely lost in loss record 7 of 1,001",
        NEW,
        f"   by 0x5F1C2E1: QWidgetPrivate::init(QWidget*, QFlags<Qt::WindowType>) (in {QT.format('Widgets')})",
        "   by 0x1A2B3C: Unit1::Unit1(QWidget*) (build/./window/Unit1.cpp:80)",
    ] + START, True),
    ("the project's invalid read beneath Qt's frames", f"{ROOT}/build/default", [
        "Invalid read of size 8",
        f"   at 0x69F0A11: QString::size() const (in {QT.format('Core')})",
        "   by 0x1A7C00: FittedLabel::fit() (build/default/./window/FittedLabel.cpp:52)",
        " Address 0x1c2d3e40 is 16 bytes inside a block of size 24 free'd",
    ], True),
    ("Qt's own leak at start-up", f"{ROOT}/build/default", [
        "1,024 bytes in 1 blocks are definitely lost in loss record 1,700 of 1,760",
        "   at 0x4840899: malloc (in /usr/libexec/valgrind/vgpreload_memcheck-amd64-linux.so)",
        "   by 0x7B0C31E: FcPatternCreate (in /usr/lib/x86_64-linux-gnu/libfontconfig.so.1.12.0)",
        f"   by 0x6E2A3F0: QFontconfigDatabase::populateFontDatabase() (in {QT.format('Gui')})",
        f"   by 0x69B1E02: QGuiApplicationPrivate::createPlatformIntegration() (in {QT.format('Gui')})",
        "   by 0x40049DD: call_init (dl-init.c:70)",
        "   by 0x4020E3F: _dl_init (dl-init.c:117)",
    ], False),
    ("a leak in the standard library's headers", f"{ROOT}/build/default", [
        "16 bytes in 1 blocks are definitely lost in loss record 1 of 1",
        NEW,
        "   by 0x109610: std::__invoke_impl<int*, int* (*&)()> (/usr/include/c++/12/bits/invoke.h:61)",
    ] + START, False),
    ("a leak in a folder whose name begins with the checkout's", f"{ROOT}/build/default", [
        "16 bytes in 1 blocks are definitely lost in loss record 2 of 9",
        NEW,
        f"   by 0x109610: helper() (in {ROOT}-old/build/libother.so)",
    ] + START, False),
]


def log_of(reports):
    lines = ["Memcheck, a memory error detector", "Command: klaverin_window_StartupTest", ""]
    for report in reports:
        lines += report + [""]
    lines += ["LEAK SUMMARY:", "   definitely lost: 64 bytes in 1 blocks", ""]
    return "".join(f"==4242== {line}\n" for line in lines)


def verdict(program, build, reports, work):
    log = os.path.join(work, "run.log")
    with open(log, "w", encoding="utf-8") as out:
        out.write(log_of(reports))
    result = subprocess.run([program, ROOT, build, log], capture_output=True, text=True, check=True)
    *shown, counts = result.stdout.rstrip("\n").split("\n")
    owned, others = map(int, counts.split())
    return owned, others, "\n".join(shown)


def main():
    program = sys.argv[1]
    failures, cases = [], 0
    with tempfile.TemporaryDirectory() as work:
        for case, build, report, own in CASES:
            cases += 1
            owned, others, shown = verdict(program, build, [report], work)
            project_line = next((line.strip() for line in report if "(build/" in line or ROOT + "/" in line), "")
            if (owned, others) != ((1, 0) if own else (0, 1)) or (own and project_line not in shown):
                failures.append(f"{case}: {owned} the project's, {others} elsewhere, shown {shown!r}")
        # All in one log, as a run leaves them: each counted once, by its own frames.
        for build in sorted({build for _, build, _, _ in CASES}):
            cases += 1
            reports = [report for _, b, report, _ in CASES if b == build]
            wanted = sum(own for _, b, _, own in CASES if b == build)
            owned, others, _ = verdict(program, build, reports, work)
            if (owned, others) != (wanted, len(reports) - wanted):
                failures.append(f"one log built in {build}: {owned} the project's and {others} elsewhere, "
                                f"not {wanted} and {len(reports) - wanted}")
    for failure in failures:
        print(f"FAIL: {failure}")
    print(f"{cases - len(failures)} of {cases} cases as expected")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
