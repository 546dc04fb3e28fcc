"""A private desktop for the screen-reader tests.

Starts a virtual X server and a D-Bus session bus of its own (scripts/lib/virtual-display),
the accessibility bus and registry, and then the real program with its
accessibility bridge on, and waits until the program's window is on the bus. Every
process is started in its own process group and dies with this one; on leaving (an
exception, a failed check, SIGTERM or the time limit) every group is ended, so a run
never leaves anything behind and never touches the user's own session.
"""

import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)


def _die_with_parent():
    # A test killed with SIGKILL cannot clean up; its children then end themselves.
    _libc.prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


class Failure(Exception):
    pass


# How long any one state may take to come: a bound for a machine loaded to twice its
# cores, never a pace. Every wait ends as soon as its state holds.
BOUND_SECONDS = 60.0


# A program that looks for others of its kind among the user's processes (Orca's
# launcher refuses to start beside another Orca of the user, and told to replace it
# kills it) runs in a PID namespace of its own, with a /proc of its own: it sees only
# itself and what it starts. Root may make one directly; a normal user makes it
# inside a user namespace that maps the user to itself, so that D-Bus and the X
# server see the same user as outside. --kill-child: if unshare dies, so does
# everything inside. In a chroot (the installed-package tests' clean systems) the root
# is no mount point, so its propagation cannot be made private, and no user namespace
# may be made: there the mount namespace keeps the propagation it inherits, private
# already in the namespace the chroot was entered in.
_NAMESPACE_WAYS = (
    ["unshare", "--pid", "--fork", "--mount", "--mount-proc", "--kill-child"],
    ["unshare", "--user", "--map-current-user", "--pid", "--fork", "--mount", "--mount-proc", "--kill-child"],
    ["unshare", "--pid", "--fork", "--mount", "--propagation", "unchanged", "--mount-proc", "--kill-child"],
)
_namespace_way = None


def own_pid_namespace():
    """The command prefix that runs a program in a PID namespace of its own, or a
    Failure saying what is missing."""
    global _namespace_way
    if _namespace_way is None:
        tried = []
        # Inside, the program is process 1, and this process is not to be seen. (In a
        # chroot entered with a PID namespace of its own, this process may be process 1
        # itself: then process 1 inside must be the shell.)
        unseen = f"test ! -e /proc/{os.getpid()}" if os.getpid() != 1 else 'test "$(cat /proc/1/comm)" = sh'
        for way in _NAMESPACE_WAYS:
            result = subprocess.run(way + ["sh", "-c", f'test "$$" = 1 && {unseen}'],
                                    stdin=subprocess.DEVNULL, capture_output=True, timeout=BOUND_SECONDS)
            if result.returncode == 0:
                _namespace_way = way
                break
            tried.append(f"{' '.join(way[1:])}: {result.stderr.decode(errors='replace').strip() or result.returncode}")
        else:
            raise Failure("no PID namespace of its own for the screen reader (as root, unshare needs "
                          "CAP_SYS_ADMIN; as a normal user, unprivileged user namespaces): " + "; ".join(tried))
    return list(_namespace_way)


def ui_texts(ui_file):
    """objectName -> text of every label and check box in the Designer form."""
    texts = {}
    for widget in ElementTree.parse(ui_file).iter("widget"):
        for prop in widget.findall("property"):
            if prop.get("name") == "text":
                texts[widget.get("name")] = prop.findtext("string") or ""
    return texts


class Session:
    def __init__(self, program, limit_seconds, extra_env=None, log=None):
        self.program = program
        self.limit = limit_seconds
        self.extra_env = extra_env or {}
        self.log = log or (lambda text: print(text, file=sys.stderr, flush=True))
        self.processes = []  # (name, Popen), ended in reverse order
        self.tmp = None
        self.env = None
        self.started = time.monotonic()

    # -- processes ---------------------------------------------------------------
    def spawn(self, name, argv, **kwargs):
        kwargs.setdefault("stdin", subprocess.DEVNULL)
        if "stdout" not in kwargs:
            kwargs["stdout"] = open(os.path.join(self.tmp, name + ".out"), "wb")
        kwargs.setdefault("stderr", subprocess.STDOUT)
        process = subprocess.Popen(argv, env=kwargs.pop("env", self.env), start_new_session=True,
                                   preexec_fn=_die_with_parent, **kwargs)
        self.processes.append((name, process))
        return process

    def output_of(self, name):
        path = os.path.join(self.tmp, name + ".out")
        with open(path, "rb") as f:
            return f.read().decode("utf-8", "replace")

    def _end(self, name, process):
        if process.poll() is None:
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                process.wait(timeout=1)
            except subprocess.TimeoutExpired:
                pass  # Orca ignores SIGTERM; the group is killed below
        # Whatever it started in its group goes too (the launcher's own bus daemon).
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except (ProcessLookupError, PermissionError):
            pass
        try:
            process.wait(timeout=3)
        except subprocess.TimeoutExpired:
            self.log(f"{name} (pid {process.pid}) did not end")

    def stop(self, name):
        for i, (n, p) in enumerate(self.processes):
            if n == name:
                self._end(n, p)
                del self.processes[i]
                return

    # -- time --------------------------------------------------------------------
    def remaining(self):
        return self.limit - (time.monotonic() - self.started)

    def wait_for(self, what, predicate, timeout=BOUND_SECONDS, pump=None):
        """Polls predicate() until it returns something true; fails after timeout."""
        deadline = time.monotonic() + min(timeout, max(self.remaining(), 0.5))
        while True:
            result = predicate()
            if result:
                return result
            if time.monotonic() > deadline:
                raise Failure(f"timed out waiting for {what}")
            if pump:
                pump(0.05)
            else:
                time.sleep(0.05)

    # -- the desktop -------------------------------------------------------------
    def __enter__(self):
        signal.signal(signal.SIGTERM, self._on_signal)
        signal.signal(signal.SIGALRM, self._on_signal)
        signal.alarm(int(self.limit))
        try:
            self._start()
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self

    def _on_signal(self, number, frame):
        raise Failure("time limit reached" if number == signal.SIGALRM else f"signal {number}")

    def _start(self):
        self.tmp = tempfile.mkdtemp(prefix="klaverin-a11y-")
        home = os.path.join(self.tmp, "home")
        runtime = os.path.join(self.tmp, "runtime")
        for d in (home, runtime):
            os.makedirs(d, mode=0o700)
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("DBUS_", "AT_SPI", "XDG_", "QT_", "WAYLAND", "GTK_", "DISPLAY", "XAUTH"))}
        env.update({
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "NO_AT_BRIDGE": "0",
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
        })

        # The display and the session bus: scripts/lib/virtual-display, the one way the
        # scripts and tests get them, a pair of this session's own (two tests at once
        # must not share a registry or the keyboard). It says where they are and holds
        # them until its input ends or its group is ended.
        env["DISPLAY"], env["DBUS_SESSION_BUS_ADDRESS"] = self._start_display(env)
        self.env = env

        self.spawn("atspi-bus", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        # The launcher publishes the accessibility bus on the session bus; the registry
        # and every client find it there.
        self.wait_for("the accessibility bus", self._a11y_bus_up)
        self.spawn("registry", ["/usr/libexec/at-spi2-registryd"])

        # This process is an AT-SPI client too: it must look at our desktop, not the user's.
        for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "HOME", "XDG_RUNTIME_DIR"):
            os.environ[key] = env[key]
        for key in list(os.environ):
            if key.startswith("AT_SPI"):
                del os.environ[key]

        program_env = dict(env)
        program_env.update({"QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                            "QT_ACCESSIBILITY": "1"})
        program_env.update(self.extra_env)
        self.spawn("program", [self.program], env=program_env)

    def _start_display(self, env):
        """Starts the virtual display; its DISPLAY and bus address once both are up."""
        helper = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "lib",
                              "virtual-display")
        tell = 'printf "%s\\n%s\\n" "$DISPLAY" "$DBUS_SESSION_BUS_ADDRESS" && exec cat >/dev/null'
        display = self.spawn("display", [helper, "--", "sh", "-c", tell], env=env, stdin=subprocess.PIPE,
                             stdout=subprocess.PIPE, stderr=open(os.path.join(self.tmp, "display.out"), "wb"))
        # Read to the end of the second line, or of the output if the helper fails.
        answer = b""
        deadline = time.monotonic() + BOUND_SECONDS
        while answer.count(b"\n") < 2 and time.monotonic() < deadline:
            ready, _, _ = select.select([display.stdout], [], [], max(deadline - time.monotonic(), 0))
            chunk = os.read(display.stdout.fileno(), 4096) if ready else b""
            if not chunk:
                break
            answer += chunk
        lines = answer.decode(errors="replace").split("\n")
        if len(lines) < 3 or not lines[0].startswith(":") or not lines[1].startswith("unix:"):
            raise Failure(f"no virtual display: {self.output_of('display').strip() or answer!r}")
        return lines[0], lines[1]

    def _a11y_bus_up(self):
        result = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=self.env, capture_output=True, timeout=BOUND_SECONDS)
        return result.returncode == 0

    def program_alive(self):
        for name, process in self.processes:
            if name == "program":
                return process.poll() is None
        return False

    def __exit__(self, kind, value, trace):
        signal.alarm(0)
        for name, process in reversed(self.processes):
            self._end(name, process)
        self.processes.clear()
        if self.tmp and os.environ.get("KLAVERIN_A11Y_KEEP") is None:
            shutil.rmtree(self.tmp, ignore_errors=True)
        elif self.tmp:
            self.log("kept " + self.tmp)
        return False


def xdotool(session, *args):
    result = subprocess.run(["xdotool", *map(str, args)], env=session.env, capture_output=True,
                            timeout=BOUND_SECONDS)
    if result.returncode != 0:
        raise Failure(f"xdotool {' '.join(map(str, args))}: {result.stderr.decode().strip()}")
    return result.stdout.decode().strip()


def program_window(session, timeout=BOUND_SECONDS):
    """The program's window as an AT-SPI accessible, once it is on the bus and showing."""
    import pyatspi

    def found():
        if not session.program_alive():
            display = session.processes[0][1]
            raise Failure(f"the program ended: {session.output_of('program')}(the display {session.env['DISPLAY']} "
                          f"{'still runs' if display.poll() is None else 'ended: ' + session.output_of('display')})")
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "klaverin" and app.childCount > 0:
                frame = app.getChildAtIndex(0)
                if frame is not None and frame.getState().contains(pyatspi.STATE_SHOWING):
                    return frame
        return None

    return session.wait_for("the program's window on the accessibility bus", found, timeout=timeout)


def push_button_role():
    """The role name AT-SPI gives a push button: Debian 12's libatspi 2.46 calls the role
    ATSPI_ROLE_PUSH_BUTTON and names it "push button"; Debian 13's 2.56 calls it
    ATSPI_ROLE_BUTTON, named "button"."""
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi

    return "button" if hasattr(Atspi.Role, "BUTTON") else "push button"


def control_roles():
    """The roles that take the keyboard focus in the window; the tab bar's focus is
    reported on the bar and on its current tab alike."""
    return ("combo box", "check box", push_button_role(), "page tab")


def describe(node):
    return f"{node.getRoleName()} {node.name!r}"


class Focus:
    """Where the keyboard focus is, as AT-SPI reports it: whether the window is active
    (only then do X keys reach it) and which of its controls is focused. A key is sent
    only once the focus is where the key must land, and after it the focus is waited
    for where it must go."""

    def __init__(self, session, frame):
        import pyatspi

        self.session = session
        self.frame = frame
        self.state = pyatspi
        # The controls never change, only their states: found once (a drop-down's
        # hundreds of rows are never focused while it is closed, and are not searched).
        self.controls = []
        roles = control_roles()
        stack = [frame]
        while stack:
            node = stack.pop()
            if node is None:
                continue
            if node.getRoleName() in roles:
                self.controls.append(node)
            if node is frame or node.getRoleName() != "combo box":
                stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))

    def control(self, role, name):
        matches = [n for n in self.controls if n.getRoleName() == role and n.name == name]
        if len(matches) != 1:
            raise Failure(f"{len(matches)} {role}s named {name!r} among the window's controls")
        return matches[0]

    def focused(self):
        """The focused controls, or None while the window is not active."""
        if not self.frame.getState().contains(self.state.STATE_ACTIVE):
            return None
        return [n for n in self.controls if n.getState().contains(self.state.STATE_FOCUSED)]

    def where(self):
        now = self.focused()
        if now is None:
            return "the window is not active"
        return "focused: " + (", ".join(map(describe, now)) or "nothing")

    def _one(self):
        now = self.focused()
        return now[0] if now is not None and len(now) == 1 else None

    def wait_on(self, node, what=None):
        """Waits until the window is active and `node` alone is focused."""
        try:
            self.session.wait_for(what or f"the focus on {describe(node)}", lambda: self._one() == node)
        except Failure:
            raise Failure(f"the focus never came to {describe(node)} ({what or 'before a key'}); "
                          f"{self.where()}") from None
        return node

    def wait_moved(self, before, what):
        """Waits until one control other than `before` alone is focused; returns it."""
        try:
            return self.session.wait_for(what, lambda: (lambda now: now if now not in (None, before) else None)(
                self._one()))
        except Failure:
            raise Failure(f"the focus never left {describe(before)} ({what}); {self.where()}") from None

    def key(self, key, on):
        """Sends an X key once the focus is on `on`, the control it must reach."""
        self.wait_on(on, f"{key} on {describe(on)}")
        xdotool(self.session, "key", key)
