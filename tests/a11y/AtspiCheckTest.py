#!/usr/bin/python3
"""The AT-SPI client's judge on a stub tree, without a desktop: each way the tree can
differ from the engine is named, and a step's check waits for the tree to come right
but fails on a tree that stays wrong (a warning whose name is never updated)."""

import os
import sys
import types
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from a11ysession import Session  # noqa: E402
from AtspiClientTest import Checker  # noqa: E402
from shown import DESCRIPTION  # noqa: E402

AT = types.SimpleNamespace(STATE_SHOWING="showing", STATE_CHECKED="checked")
INCOMPLETE = "整備不完全"
BOOSTER = "ＢＯＯＳＴＥＲ"
# A tree that stays wrong is waited for this long; what it shows decides, not when.
SHORT_BOUND = 0.3


def engine_state(unequipped=False):
    """A state as the engine probe gives it: made up, but with every list, box, row and
    warning of the shared description; `unequipped`, the BOOSTER list on its 装備解除,
    which turns the first warning on."""
    lists = {}
    for i, entry in enumerate(DESCRIPTION.lists):
        lists[entry["caption"]] = {"object": entry["list"], "shown": True, "row": i, "part": f"パーツ{i}",
                                   "description": f"説明{i}" if i % 2 else ""}
    if unequipped:
        lists[BOOSTER].update(row=7, part="装備解除", description="")
    values = {row["caption_label"]: [str(100 * i + j) for j in range(len(row["values"]))]
              for i, row in enumerate(DESCRIPTION.rows) if row["values"]}
    rows = {row["caption"]: row["caption"] + " " + " ／ ".join(values[row["caption_label"]])
            for row in DESCRIPTION.rows if row["values"]}
    warnings = {w["text"]: "off" for w in DESCRIPTION.warnings}
    warnings[INCOMPLETE] = "on" if unequipped else "off"
    return {"lists": lists, "boxes": {caption: False for caption in DESCRIPTION.boxes.values()},
            "rows": rows, "values": values, "warnings": warnings}


def node(name, *states, **more):
    return types.SimpleNamespace(name=name, states=set(states), **more)


class View:
    """What the tree shows at one look: the nodes Checker.differences() reads, made
    from an engine state, which a case then changes."""

    def __init__(self, state):
        self.combos = {caption: node(caption, *(["showing"] if want["shown"] else []), parts={"text": want["part"]})
                       for caption, want in state["lists"].items()}
        self.boxes = [node(caption, *(["checked"] if ticked else [])) for caption, ticked in state["boxes"].items()]
        self.lines = DESCRIPTION.spec_lines(state["values"])
        self.nameless = len(DESCRIPTION.nameless())
        self.warning_labels = [node(f"{text}: {on}") for text, on in state["warnings"].items()]
        self.labels = [node(f"{caption}: {want['description'] or want['part']}")
                       for caption, want in state["lists"].items()] + [node(c) for c in state["lists"]]


class StubTree:
    """The tree as the checker reads it, a view per look: the last view stays."""

    def __init__(self, *views):
        self.views = list(views)
        self.looks = 0
        self.at = AT
        self.session = StubSession(self)

    def view(self):
        return self.views[min(max(self.looks, 1), len(self.views)) - 1]

    def __getattr__(self, name):  # combos, boxes, labels, warning_labels
        return getattr(self.view(), name)

    def has(self, n, state):
        return state in n.states

    def current_part(self, combo):
        return combo.parts

    def spec_page(self):
        return self.view().lines, self.view().nameless


class StubSession(Session):
    """The real wait, each call of its predicate one look at the tree."""

    def __init__(self, tree):
        super().__init__(program=None, limit_seconds=60, log=lambda text: None)
        self.tree = tree

    def wait_for(self, what, predicate, timeout=60.0, pump=None):
        def look():
            self.tree.looks += 1
            return predicate()
        return super().wait_for(what, look, timeout, pump)


class StubProbe:
    """The engine: the BOOSTER list's 装備解除 as the last action, or not."""

    def state(self, actions):
        return engine_state(unequipped=actions[-3:] == ["pick", "ComboBox8", "7"])


def differences(change):
    """What the judge finds on a tree of the engine's state that `change` has changed."""
    view = View(engine_state())
    change(view)
    tree = StubTree(view)
    return Checker(tree, StubProbe()).differences(engine_state())


class Differences(unittest.TestCase):
    def test_a_tree_of_the_engines_state_agrees(self):
        self.assertEqual(differences(lambda view: None), [])

    def test_each_way_the_tree_can_differ_is_named(self):
        head, booster = DESCRIPTION.lists[0]["caption"], BOOSTER
        box = next(iter(DESCRIPTION.boxes.values()))
        state = engine_state()
        row = next(caption for caption in state["rows"] if " ／ " in state["rows"][caption])
        last = list(state["rows"])[-1]
        last_warning = DESCRIPTION.warnings[-1]["text"]

        def set_(target, **fields):
            def change(view):
                for key, value in fields.items():
                    setattr(target(view), key, value)
            return change

        def rename_line(old, new):
            def change(view):
                view.lines = [new if line == old else line for line in view.lines]
            return change

        def swap_lines(view):
            view.lines[1], view.lines[2] = view.lines[2], view.lines[1]

        cases = [
            ("a list gone", lambda v: v.combos.pop(head), f"no combo box labelled {head!r}"),
            ("a list misnamed", set_(lambda v: v.combos[head], name="パーツ0"),
             f"the {head} list is named 'パーツ0', not after its caption"),
            ("a list hidden", lambda v: v.combos[booster].states.discard("showing"),
             f"{booster}: list hidden, the engine has it shown"),
            ("a list's part cut short", set_(lambda v: v.combos[head], parts={"text": "パーツ"}),
             f"{head}: current part by text is 'パーツ', the engine holds 'パーツ0' (row 0)"),
            ("a list's part wrong one way of two",
             set_(lambda v: v.combos[head], parts={"text": "パーツ0", "selection of list": "パーツ1"}),
             f"{head}: current part by selection of list is 'パーツ1'"),
            ("a box gone", lambda v: v.boxes.pop(0), f"no check box named {box!r}"),
            ("a box ticked", lambda v: v.boxes[0].states.add("checked"),
             f"{box}: ticked in the tree, the engine has it not ticked"),
            ("a row's last figure cut short", rename_line(state["rows"][row], state["rows"][row][:-1]),
             f"ＳＰＥＣ row reads {state['rows'][row][:-1]!r}, the engine has {state['rows'][row]!r}"),
            ("the last row and more", rename_line(state["rows"][last], state["rows"][last] + "0"),
             f"ＳＰＥＣ row reads {state['rows'][last] + '0'!r}"),
            ("a row read twice", lambda v: v.lines.append(v.lines[0]), "a ＳＰＥＣ row is read more than once"),
            ("two rows in each other's place", swap_lines, "the ＳＰＥＣ page reads, in screen order:"),
            ("a figure with a name", set_(lambda v: v, nameless=len(DESCRIPTION.nameless()) - 1),
             f"{len(DESCRIPTION.nameless()) - 1} nameless ＳＰＥＣ labels"),
            ("a warning not updated", set_(lambda v: v.warning_labels[0], name=f"{INCOMPLETE}: on"),
             f"the warnings read ['{INCOMPLETE}: on'"),
            ("the last warning cut short", set_(lambda v: v.warning_labels[-1], name=f"{last_warning}: of"),
             f"'{last_warning}: of'], the engine has ["),
            ("a description line cut short", set_(lambda v: v.labels[1], name=v_name(1)[:-1]),
             f"the {DESCRIPTION.lists[1]['caption']} description line is named ['{v_name(1)[:-1]}']"),
            ("a description line twice", lambda v: v.labels.append(v.labels[0]),
             f"the {head} description line is named ['{v_name(0)}', '{v_name(0)}']"),
        ]
        for what, change, found in cases:
            with self.subTest(what):
                got = differences(change)
                self.assertTrue(any(found in line for line in got), f"not named: {found!r}; found {got}")

        with self.subTest("a list shown that must be hidden"):
            want = engine_state()
            want["lists"][booster]["shown"] = False
            tree = StubTree(View(engine_state()))
            self.assertIn(f"{booster}: list shown, the engine has it hidden",
                          Checker(tree, StubProbe()).differences(want))


def v_name(i):
    """The name of the i-th list's description line in engine_state()."""
    want = engine_state()["lists"][DESCRIPTION.lists[i]["caption"]]
    return f"{DESCRIPTION.lists[i]['caption']}: {want['description'] or want['part']}"


class Check(unittest.TestCase):
    """A step's check: the tree after the BOOSTER list's 装備解除, whose warning turns on."""

    STEP = ["pick", "ComboBox8", "7"]

    def check(self, tree, settle=None):
        checker = Checker(tree, StubProbe())
        checker.check("装備解除 on the ＢＯＯＳＴＥＲ list", self.STEP, settle=settle)
        return checker.failures

    def test_a_tree_that_comes_right_after_some_looks_passes(self):
        before, after = View(engine_state()), View(engine_state(unequipped=True))
        tree = StubTree(before, before, before, after)
        self.assertEqual(self.check(tree), [])
        self.assertEqual(tree.looks, 4)  # it waited, and stopped at the first right look

    def test_a_warning_whose_name_is_never_updated_fails(self):
        stale = View(engine_state(unequipped=True))
        stale.warning_labels[0].name = f"{INCOMPLETE}: off"
        tree = StubTree(View(engine_state()), stale)
        failures = self.check(tree, settle=SHORT_BOUND)
        self.assertTrue(any(f"the warnings read ['{INCOMPLETE}: off'" in f and f"the engine has ['{INCOMPLETE}: on'" in f
                            for f in failures), failures)

    def test_a_tree_that_never_moves_fails(self):
        tree = StubTree(View(engine_state()))
        failures = self.check(tree, settle=SHORT_BOUND)
        self.assertTrue(any(f"{BOOSTER}: current part by text is 'パーツ7'" in f for f in failures), failures)
        self.assertTrue(all(f.startswith("[装備解除 on the ＢＯＯＳＴＥＲ list] ") for f in failures), failures)


if __name__ == "__main__":
    unittest.main()
