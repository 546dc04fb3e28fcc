#!/usr/bin/python3
"""The real program read through AT-SPI, as any screen reader or other assistive
client reads it, and driven both through AT-SPI actions and through real X input.

After every step the accessible tree must show exactly what the engine holds after
the same actions (klaverin_engine_probe applies them to a fresh assembly): every
list's part, every box's tick, every ＳＰＥＣ row as its caption's name, every
warning's on/off and every description line. The tree's texts are the window's own
labels, so this also checks the window against the engine. What the window shows of the
engine's state, and where, is the tests' shared description (tests/shown), which the
probe prints from and this client reads.
"""

import argparse
import subprocess
import sys
import time

from a11ysession import BOUND_SECONDS, Failure, Focus, Session, describe, program_window, push_button_role, xdotool
from shown import DESCRIPTION

LIMIT_SECONDS = 300  # the last resort; every step has its own bound
MAX_REPORTED = 8  # differences listed per step

# The ＳＰＥＣ page of the default assembly in screen order, each row as its caption's
# name: the tests' default sheet in the shared description.
DEFAULT_SPEC_LINES = DESCRIPTION.default_spec_lines()


class Probe:
    """What the engine holds after a sequence of actions, captions and warnings named
    by their texts in the shared description."""

    def __init__(self, path):
        self.path = path
        self.texts = DESCRIPTION.texts()

    def state(self, actions):
        out = subprocess.run([self.path, *actions], check=True, capture_output=True, timeout=10).stdout
        lists, boxes, rows, values, warnings = {}, {}, {}, {}, {}
        for line in out.decode().splitlines():
            kind, *f = line.split("\t")
            if kind == "list":
                lists[f[1]] = {"object": f[0], "shown": f[2] == "shown", "row": int(f[3]), "part": f[4]}
            elif kind == "description":  # follows its slot's list line
                lists[list(lists)[-1]]["description"] = f[1] if len(f) > 1 else ""
            elif kind == "box":
                boxes[f[1]] = f[2] == "1"
            elif kind == "row":
                caption = self.texts[f[0]]
                rows[caption] = caption + " " + " ／ ".join(f[1:])
                values[f[0]] = f[1:]
            elif kind == "warning":
                warnings[self.texts[f[0]]] = f[1]
        return {"lists": lists, "boxes": boxes, "rows": rows, "values": values, "warnings": warnings}


class Tree:
    """The program's accessible tree, read afresh on every call."""

    def __init__(self, session, pyatspi):
        self.session = session
        self.at = pyatspi
        self.frame = program_window(session)
        # The window's controls never change, only their names, states and places, so
        # they are found once: walking the whole tree over D-Bus takes about a second.
        self.nodes = self.all()
        self.combos = {}
        for combo in [n for n in self.nodes if n.getRoleName() == "combo box"]:
            self.combos[self.caption_of(combo) or f"unlabelled {combo.name}"] = combo
        self.boxes = [n for n in self.nodes if n.getRoleName() == "check box"]
        self.labels = [n for n in self.nodes if n.getRoleName() == "label"]
        self.spec_labels = self.all("label", self.named("panel", "ＳＰＥＣ"))
        self.warning_labels = self.all("label", self.named("panel", "警告メッセージ"))

    def all(self, role=None, node=None):
        """Every node below `node` (the window), with that role. A drop-down's rows are
        only searched when `node` is the list itself: hundreds of them, all hidden."""
        node = node or self.frame
        found = []
        stack = [node]
        while stack:
            n = stack.pop()
            if n is None:
                continue
            if role is None or n.getRoleName() == role:
                found.append(n)
            if n is node or n.getRoleName() != "combo box":
                stack.extend(reversed([n.getChildAtIndex(i) for i in range(n.childCount)]))
        return found

    def named(self, role, name):
        nodes = self.nodes if hasattr(self, "nodes") else self.all()
        matches = [n for n in nodes if n.getRoleName() == role and n.name == name]
        if len(matches) != 1:
            raise Failure(f"{len(matches)} {role}s named {name!r}")
        return matches[0]

    def has(self, node, state):
        return node.getState().contains(state)

    def extents(self, node):
        e = node.queryComponent().getExtents(self.at.DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height

    def spec_lines(self):
        """The ＳＰＥＣ page as a reader finds it: the named labels on one row, left to
        right (nameless labels are not presented)."""
        return self.spec_page()[0]

    def spec_page(self):
        """The ＳＰＥＣ page's lines as spec_lines() reads them, and how many of its
        labels are nameless."""
        cells, nameless = [], 0
        for label in self.spec_labels:
            name = label.name
            if not name:
                nameless += 1
                continue
            x, y, w, h = self.extents(label)
            cells.append((y + h / 2, x, name))
        cells.sort()
        lines, current, row_y = [], [], None
        for centre, x, name in cells:
            if row_y is not None and abs(centre - row_y) > 3:
                lines.append(current)
                current = []
            if not current:
                row_y = centre
            current.append((x, name))
        if current:
            lines.append(current)
        return [" ".join(name for _, name in sorted(line)) for line in lines], nameless

    def caption_of(self, combo):
        """The label a combo box is labelled by, as Orca finds it."""
        for relation in combo.getRelationSet():
            if relation.getRelationType() == self.at.RELATION_LABELLED_BY:
                for i in range(relation.getNTargets()):
                    target = relation.getTarget(i)
                    if target.getRoleName() == "label":
                        return target.name
        return None

    def current_part(self, combo):
        """What a screen reader reads as a closed combo box's current part, each way it
        may ask: the combo's text, the selected child of the combo or of its list and,
        where neither is offered, the combo's name (the toolkit's default on Linux)."""
        answers = {}
        try:
            text = combo.queryText()
            answers["text"] = text.getText(0, text.characterCount)
        except NotImplementedError:
            pass
        holders = [combo] + [combo.getChildAtIndex(i) for i in range(combo.childCount)]
        for holder in holders:
            try:
                selection = holder.querySelection()
            except NotImplementedError:
                continue
            selected = selection.getSelectedChild(0) if selection.nSelectedChildren > 0 else None
            answers["selection of " + holder.getRoleName()] = selected.name if selected else None
        if not answers:
            answers["name"] = combo.name
        return answers


class Checker:
    def __init__(self, tree, probe):
        self.tree = tree
        self.probe = probe
        self.actions = []
        self.failures = []
        self.steps = 0

    def fail(self, step, message):
        self.failures.append(f"[{step}] {message}")

    def differences(self, expected):
        tree, at = self.tree, self.tree.at
        found = []
        for caption, want in expected["lists"].items():
            combo = tree.combos.get(caption)
            if combo is None:
                found.append(f"no combo box labelled {caption!r}")
                continue
            if combo.name != caption:
                found.append(f"the {caption} list is named '{combo.name}', not after its caption")
            shown = tree.has(combo, at.STATE_SHOWING)
            if shown != want["shown"]:
                found.append(f"{caption}: list {'shown' if shown else 'hidden'}, the engine has it "
                             f"{'shown' if want['shown'] else 'hidden'}")
            for how, part in tree.current_part(combo).items():
                if part != want["part"]:
                    found.append(f"{caption}: current part by {how} is {part!r}, the engine holds "
                                 f"{want['part']!r} (row {want['row']})")

        boxes = {box.name: box for box in tree.boxes}
        for caption, ticked in expected["boxes"].items():
            box = boxes.get(caption)
            if box is None:
                found.append(f"no check box named {caption!r}")
            elif tree.has(box, at.STATE_CHECKED) != ticked:
                found.append(f"{caption}: {'ticked' if not ticked else 'not ticked'} in the tree, the "
                             f"engine has it {'ticked' if ticked else 'not ticked'}")

        lines, nameless = tree.spec_page()
        if len(lines) != len(set(lines)):
            found.append(f"a ＳＰＥＣ row is read more than once: {lines}")
        by_caption = {}
        for line in lines:
            for caption in expected["rows"]:
                if line == caption or line.startswith(caption + " "):
                    by_caption[caption] = line
        rows_differ = False
        for caption, want in expected["rows"].items():
            got = by_caption.get(caption)
            if got != want:
                rows_differ = True
                found.append(f"ＳＰＥＣ row reads {got!r}, the engine has {want!r}")
        # The whole page in screen order, its headings among the rows, and nothing else.
        want_lines = DESCRIPTION.spec_lines(expected["values"])
        if lines != want_lines and not rows_differ:
            found.append("the ＳＰＥＣ page reads, in screen order:\n    " + "\n    ".join(lines) +
                         "\n  the description and the engine give:\n    " + "\n    ".join(want_lines))
        if nameless != len(DESCRIPTION.nameless()):
            found.append(f"{nameless} nameless ＳＰＥＣ labels, expected its {len(DESCRIPTION.nameless())} "
                         f"value and \"／\" labels")

        warning_names = [label.name for label in tree.warning_labels]
        want_names = [f"{text}: {state}" for text, state in expected["warnings"].items()]
        if warning_names != want_names:
            found.append(f"the warnings read {warning_names}, the engine has {want_names}")

        # Description lines are named "<caption>: <description>"; an unequipped slot's line
        # has no description and is named after the row it shows, 装備解除.
        names = [label.name for label in tree.labels]  # one D-Bus call each
        described = [name for name in names
                     if any(name.startswith(caption + ": ") for caption in expected["lists"])]
        for caption, want in expected["lists"].items():
            line = f"{caption}: {want['description'] or want['part']}"
            lines_of_slot = [name for name in described if name.startswith(caption + ": ")]
            if lines_of_slot != [line]:
                found.append(f"the {caption} description line is named {lines_of_slot}, expected '{line}'")
        return found

    def check(self, step, action=None, settle=None):
        """Applies nothing itself: `action` names what was just done to the program, in the
        probe's words; waits until the tree holds the engine's state, or reports the
        differences that remain."""
        if action:
            self.actions.extend(action)
        self.steps += 1
        expected = self.probe.state(self.actions)
        found = []
        began = time.monotonic()

        def settled():
            nonlocal found
            found = self.differences(expected)
            return not found

        try:
            self.tree.session.wait_for(step, settled, timeout=settle or BOUND_SECONDS)
        except Failure:
            pass  # what the last look found is reported below
        # The last look decides, not how the wait ended: a wait that stops early can
        # then hide no difference. The first few tell what is wrong; the same fault
        # repeats at every step.
        for f in found[:MAX_REPORTED]:
            self.fail(step, f)
        if len(found) > MAX_REPORTED:
            self.fail(step, f"... and {len(found) - MAX_REPORTED} more")
        print(f"{step}: {len(found)} difference(s), {time.monotonic() - began:.2f} s", file=sys.stderr)
        return expected


def press(node):
    """The node's Press action, as a switch-access or voice-control user takes it."""
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise Failure(f"{node.name}: no Press among its actions {names}")
    if not action.doAction(names.index("Press")):
        raise Failure(f"{node.name}: Press refused")


def check_tabs(tree, checker):
    """The tabs as a reader's point-to-read, a switch-access and a voice-control user
    reach them: the point at each tab's centre is that tab; Press on each tab brings
    its page to the front from the other; every tab is selectable, the front one alone
    selected."""
    at, step = tree.at, "the tabs"
    tabs = [n for n in tree.nodes if n.getRoleName() == "page tab"]
    if [t.name for t in tabs] != ["パーツ紹介", "ＳＰＥＣ"]:
        checker.fail(step, f"the tabs are {[t.name for t in tabs]}")
        return
    frame = tree.frame.queryComponent()
    for tab in tabs:
        x, y, w, h = tree.extents(tab)
        found = frame.getAccessibleAtPoint(x + w // 2, y + h // 2, at.DESKTOP_COORDS)
        got = f"{found.getRoleName()} {found.name!r}" if found is not None else None
        if got != f"page tab {tab.name!r}":
            checker.fail(step, f"at the centre of the tab {tab.name!r} ({x + w // 2}, {y + h // 2}) is {got}")
    sheet = tree.named("panel", "ＳＰＥＣ")

    def front():
        return [t.name for t in tabs if tree.has(t, at.STATE_SELECTED)], tree.has(sheet, at.STATE_SHOWING)

    def verify(what, name):
        want = ([name], name == "ＳＰＥＣ")
        try:
            tree.session.wait_for(what, lambda: front() == want)
        except Failure:
            selected, showing = front()
            checker.fail(step, f"{what}: selected {selected}, the ＳＰＥＣ page {'shown' if showing else 'hidden'}")
        for tab in tabs:
            if not tree.has(tab, at.STATE_SELECTABLE):
                checker.fail(step, f"{what}: the tab {tab.name!r} is not selectable")

    verify("at start", "ＳＰＥＣ")
    descriptions, sheet_tab = tabs
    # Each over the other, and each again while in front; ＳＰＥＣ stays in front.
    for tab in (descriptions, descriptions, sheet_tab, sheet_tab):
        press(tab)
        verify(f"Press on {tab.name}", tab.name)
    if front() != (["ＳＰＥＣ"], True):
        raise Failure("the ＳＰＥＣ page is not in front again, which the steps after need")


def check_list_states(tree, checker, step, combo=None):
    """Every list is expandable; a closed one collapsed, an open one expanded, and never
    both. With `combo`, that list is opened by Press and closed again."""
    at = tree.at

    def states(node):
        return tuple(tree.has(node, s) for s in (at.STATE_EXPANDABLE, at.STATE_EXPANDED, at.STATE_COLLAPSED))

    def verify(what, node, is_open, settle=0.0):
        want = (True, is_open, not is_open)
        try:
            tree.session.wait_for(what, lambda: states(node) == want, timeout=settle)
        except Failure:
            got = dict(zip(("expandable", "expanded", "collapsed"), states(node)))
            checker.fail(step, f"{what}: the {tree.caption_of(node)} list {'open' if is_open else 'closed'} "
                               f"reports {got}")

    for caption, node in tree.combos.items():
        verify("closed", node, False)
    if combo is not None:
        press(combo)
        verify("opened by Press", combo, True, settle=BOUND_SECONDS)
        press(combo)
        verify("closed again by Press", combo, False, settle=BOUND_SECONDS)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--probe", required=True)
    args = parser.parse_args()
    started = time.monotonic()

    with Session(args.program, LIMIT_SECONDS) as session:
        import pyatspi

        tree = Tree(session, pyatspi)
        probe = Probe(args.probe)
        checker = Checker(tree, probe)

        try:
            # -- what a screen reader finds at start ------------------------------------
            expected = checker.check("start")
            lines = tree.spec_lines()
            if lines != DEFAULT_SPEC_LINES:
                checker.fail("start", "the ＳＰＥＣ page reads, in screen order:\n    " + "\n    ".join(lines))
            if [expected["rows"][line.split(" ")[0]] for line in DEFAULT_SPEC_LINES if " " in line] != \
                    [line for line in DEFAULT_SPEC_LINES if " " in line]:
                checker.fail("start", "the engine's default sheet is not the one the window must show")
            # The figures are not presented apart from their row: every value and "／" label
            # is nameless, and the caption labels the row's first value, which lies on the
            # caption's row at its own place.
            nameless = [label for label in tree.spec_labels if not label.name]
            figures = sum(len(row.split(" ")) - 1 for row in expected["rows"].values())
            if len(nameless) != figures:
                checker.fail("start", f"{len(nameless)} nameless ＳＰＥＣ labels, expected one per figure "
                                      f"and \"／\" ({figures})")
            for caption_label in tree.spec_labels:
                targets = []
                for relation in caption_label.getRelationSet():
                    if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR:
                        targets += [relation.getTarget(i) for i in range(relation.getNTargets())]
                if not caption_label.name or not targets:
                    continue
                value = targets[0]
                cx, cy, cw, ch = tree.extents(caption_label)
                vx, vy, vw, vh = tree.extents(value)
                if value.name or abs((vy + vh / 2) - (cy + ch / 2)) > 3 or vx <= cx or vw <= 0:
                    checker.fail("start", f"the row {caption_label.name!r} labels {value.name!r} at "
                                          f"{(vx, vy, vw, vh)}, not a nameless value on its row")
            captions_labelling = sum(
                1 for label in tree.spec_labels
                if any(r.getRelationType() == pyatspi.RELATION_LABEL_FOR for r in label.getRelationSet()))
            if captions_labelling != len(expected["rows"]):
                checker.fail("start", f"{captions_labelling} captions label a value, expected "
                                      f"{len(expected['rows'])}")
            focused = [f"{n.getRoleName()} {n.name!r}" for n in tree.nodes if tree.has(n, pyatspi.STATE_FOCUSED)]
            head = tree.combos["ＨＥＡＤ"]
            # Before the window is active (there is no window manager here), nothing but the
            # HEAD list may claim the focus; once active, the HEAD list must.
            if focused not in ([], [f"combo box {head.name!r}"]):
                checker.fail("start", f"reported focused: {focused}, expected only the ＨＥＡＤ list")
            tabs = [n for n in tree.nodes if n.getRoleName() == "page tab"]
            selected = [t.name for t in tabs if tree.has(t, pyatspi.STATE_SELECTED)]
            if selected != ["ＳＰＥＣ"]:
                checker.fail("start", f"tabs reported selected: {selected}, expected the front one, ＳＰＥＣ")
            check_tabs(tree, checker)
            check_list_states(tree, checker, "start")

            def act(node, *names):
                action = node.queryAction()
                available = [action.getName(i) for i in range(action.nActions)]
                for name in names:
                    if name in available:
                        if not action.doAction(available.index(name)):
                            raise Failure(f"{node.name}: {name} refused")
                        return
                raise Failure(f"{node.name}: none of {names} in its actions {available}")

            def box(caption):
                return tree.named("check box", caption)

            # -- AT-SPI actions -----------------------------------------------------------
            act(box("ＯＰ－ＢＡＬＡＮＣ"), "Toggle", "Press")
            expected = checker.check("Toggle on ＯＰ－ＢＡＬＡＮＣ", ["tick", "7", "1"])
            # The figures the option must add, whatever the probe says.
            for caption, line in (("ＰＲＩＣＥ", "ＰＲＩＣＥ 245400"), ("ＳＴＡＢＩＬＩＴＹ", "ＳＴＡＢＩＬＩＴＹ 3507")):
                if expected["rows"][caption] != line:
                    checker.fail("Toggle on ＯＰ－ＢＡＬＡＮＣ", f"the engine has {expected['rows'][caption]!r}")

            act(box("ＯＰ－ＡＲＭＡＴ"), "Toggle", "Press")
            checker.check("Toggle on ＯＰ－ＡＲＭＡＴ", ["tick", "5", "1"])
            act(box("ＯＰ－ＬＩＭＩＴＥＲ"), "Toggle", "Press")
            checker.check("Toggle on the exclusive ＯＰ－ＬＩＭＩＴＥＲ over two ticked boxes", ["tick", "20", "1"])
            act(box("ＯＰ－ＥＣＭ"), "Toggle", "Press")
            checker.check("Toggle on ＯＰ－ＥＣＭ while the exclusive box is ticked", ["tick", "15", "1"])
            act(box("ＯＰ－ＥＣＭ"), "Toggle", "Press")
            checker.check("Toggle ＯＰ－ＥＣＭ off again", ["tick", "15", "0"])

            # A list's own actions: a row down and up as Down and Up do, then a row taken
            # from its open drop-down.
            legs = tree.combos["ＲＥＧＳ"]
            act(legs, "Increase")
            checker.check("Increase on the ＲＥＧＳ list", ["pick", "ComboBox4", "1"])
            act(legs, "Decrease")
            checker.check("Decrease on the ＲＥＧＳ list", ["pick", "ComboBox4", "0"])
            act(tree.named(push_button_role(), "初期化"), "Press")
            checker.check("Press on 初期化", ["reset"])

            # -- real input -----------------------------------------------------------------
            # Every key is sent once AT-SPI shows the focus where the key must land, and
            # every Tab is followed by the focus where it must go.
            focus = Focus(session, tree.frame)
            window = xdotool(session, "search", "--onlyvisible", "--class", "klaverin").split()[0]
            xdotool(session, "windowfocus", "--sync", window)
            focus.wait_on(head, "the window active, the focus on the ＨＥＡＤ list")
            focused = [f"{n.getRoleName()} {n.name!r}" for n in tree.nodes if tree.has(n, pyatspi.STATE_FOCUSED)]
            if focused != [f"combo box {head.name!r}"]:
                checker.fail("window active", f"reported focused: {focused}, expected only the ＨＥＡＤ list")

            focus.key("Down", head)
            checker.check("Down on the ＨＥＡＤ list", ["pick", "ComboBox1", "1"])
            core = tree.combos["ＣＯＲＥ"]
            focus.key("Tab", head)
            focus.wait_on(core, "Tab from the ＨＥＡＤ list")
            for name, row in (("Down", "1"), ("Down", "2"), ("Up", "1")):
                focus.key(name, core)
                checker.check(f"{name} on the ＣＯＲＥ list (row {row})", ["pick", "ComboBox2", row])
            booster = tree.combos["ＢＯＯＳＴＥＲ"]
            here = core
            for _ in range(len(focus.controls)):
                if here == booster:
                    break
                focus.key("Tab", here)
                here = focus.wait_moved(here, f"Tab from {describe(here)} on to the ＢＯＯＳＴＥＲ list")
            else:
                raise Failure(f"Tab never reached the ＢＯＯＳＴＥＲ list; {focus.where()}")
            focus.key("End", booster)
            expected = checker.check("End on the BOOSTER list (装備解除)", ["pick", "ComboBox8", "7"])
            if expected["warnings"]["整備不完全"] != "on":
                checker.fail("End on the BOOSTER list", "the engine does not report the assembly incomplete")
            # Back to the legs: their last row carries its own propulsion and takes the
            # BOOSTER list away; the first gives it back, still unequipped.
            focus.key("shift+Tab", booster)
            focus.wait_on(legs, "Shift+Tab back to the ＲＥＧＳ list")
            focus.key("End", legs)
            expected = checker.check("End on the ＲＥＧＳ list (takes over the BOOSTER)", ["pick", "ComboBox4", "33"])
            if expected["lists"]["ＢＯＯＳＴＥＲ"]["shown"]:
                checker.fail("End on the ＲＥＧＳ list", "the engine still shows the BOOSTER list")
            focus.key("Home", legs)
            checker.check("Home on the ＲＥＧＳ list (gives the BOOSTER back)", ["pick", "ComboBox4", "0"])

            for caption, number in (("ＯＰ－ＥＣＭ", "15"), ("ＯＰ－ＳＨＥＬＬ", "6")):
                x, y, w, h = tree.extents(box(caption))
                xdotool(session, "mousemove", x + 6, y + h // 2, "click", "1")
                checker.check(f"a click on {caption}", ["tick", number, "1"])
            x, y, w, h = tree.extents(box("ＯＰ－ＬＩＭＩＴＥＲ"))
            xdotool(session, "mousemove", x + 6, y + h // 2, "click", "1")
            checker.check("a click on the exclusive box over two ticked ones", ["tick", "20", "1"])
            # And an AT-SPI toggle straight after real input: both ways meet in one handler.
            act(box("ＯＰ－ＰＲＩＭＥ"), "Toggle", "Press")
            checker.check("Toggle on ＯＰ－ＰＲＩＭＥ after the clicks", ["tick", "19", "1"])
            focus.key("space", box("ＯＰ－ＬＩＭＩＴＥＲ"))  # the focus is still on the last clicked box
            checker.check("Space on the exclusive box (unticked by ＯＰ－ＰＲＩＭＥ)", ["tick", "20", "1"])

            # Last, a row taken through its own action in the open drop-down (the window
            # is active, so Escape reaches the drop-down). It comes last because the
            # first key after the drop-down closes was seen to be lost at times.
            act(legs, "Press", "ShowMenu")
            dropdown = legs.getChildAtIndex(0)
            rows = tree.all("list item", dropdown)
            session.wait_for("the ＲＥＧＳ drop-down to show", lambda: tree.has(dropdown, pyatspi.STATE_SHOWING))
            act(rows[33], "Press", "Toggle", "Activate", "Click", "Select")
            xdotool(session, "key", "Escape")
            session.wait_for("the ＲＥＧＳ drop-down to close",
                             lambda: not tree.has(dropdown, pyatspi.STATE_SHOWING))
            # Whether a row's own action picks it is the toolkit's choice; whatever it
            # did, the window must not differ from the engine.
            picked = tree.current_part(legs).get("text", legs.name) == rows[33].name
            print(f"a row's action in the open drop-down {'picks' if picked else 'does not pick'} it",
                  file=sys.stderr)
            checker.check("ＲＥＧＳ row 33 taken by its action in the drop-down (takes over the BOOSTER)",
                          ["pick", "ComboBox4", "33"] if picked else [])
            check_list_states(tree, checker, "a list opened and closed", tree.combos["ＨＥＡＤ"])

        except Failure as failure:
            # A step that cannot be taken ends the run; what went before is reported.
            checker.fail("stopped", str(failure))

        if not session.program_alive():
            checker.fail("end", "the program ended: " + session.output_of("program"))

    took = time.monotonic() - started
    if checker.failures:
        print(f"{len(checker.failures)} difference(s) between the accessible tree and the engine "
              f"over {checker.steps} steps:", file=sys.stderr)
        for f in checker.failures:
            print("  " + f.replace("\\u3000", "　"), file=sys.stderr)
        print(f"({took:.1f} s)", file=sys.stderr)
        return 1
    print(f"the accessible tree agrees with the engine at all {checker.steps} steps ({took:.1f} s)")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failure as failure:
        print("a11y test could not go on: " + str(failure), file=sys.stderr)
        sys.exit(1)
