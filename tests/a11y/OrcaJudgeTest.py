#!/usr/bin/python3
"""The Orca test's judges without Orca: what its debug file says was spoken, its
notifications in both Orcas' forms, a step's words and flat review's lines, each shown
passing what a player must hear and naming what they must not."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from OrcaTest import Listener, announcements, has_words, review_differences, step_differences  # noqa: E402


class Speech(unittest.TestCase):
    """Listener.poll() on debug lines as Orca writes them."""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.path = os.path.join(self.folder.name, "orca-debug.out")
        self.listener = Listener(None, self.path)

    def tearDown(self):
        self.folder.cleanup()

    def write(self, text):
        with open(self.path, "a", encoding="utf-8") as f:
            f.write(text)
        self.listener.poll()

    def test_each_utterance_whole_in_order_without_its_voice(self):
        self.write("SPEECH OUTPUT: 'ＨＥＡＤ'\n"
                   "12:00:01 - SPEECH OUTPUT: 'combo box' voice=system\n"
                   "OTHER: 'not speech'\n"
                   "SPEECH OUTPUT: 'ＨＬ－ＴＲＶ／０１０Ａ' {'family': {'name': 'ja'}}\n"
                   "SPEECH OUTPUT: 'it's 1 of 2' voice=default [{'rate': 50}]\n")
        self.assertEqual(self.listener.heard, ["ＨＥＡＤ", "combo box", "ＨＬ－ＴＲＶ／０１０Ａ", "it's 1 of 2"])

    def test_a_line_written_in_two_pieces_is_heard_once_whole(self):
        self.write("SPEECH OUTPUT: 'ＣＯＲＥ")
        self.assertEqual(self.listener.heard, [])
        self.write(" list'\n")
        self.assertEqual(self.listener.heard, ["ＣＯＲＥ list"])
        self.assertEqual(self.listener.since(0), ["ＣＯＲＥ list"])

    def test_a_handlers_words_are_those_between_its_own_lines(self):
        self.write("SPEECH OUTPUT: 'before'\n"
                   "vvvvv CONSUME ATSPI_KEY_PRESSED_EVENT: 'KP_Up'\n"
                   "SPEECH OUTPUT: 'ＡＰ 8320'\n"
                   "SPEECH OUTPUT: 'ＷＥＩＧＨＴ 5877'\n"
                   "^^^^^ CONSUME ATSPI_KEY_PRESSED_EVENT: 'KP_Up'\n"
                   "SPEECH OUTPUT: 'after'\n"
                   "vvvvv CONSUME ATSPI_KEY_PRESSED_EVENT: 'KP_Home'\n"
                   "SPEECH OUTPUT: 'cut off'\n"
                   "^^^^^ CONSUME ATSPI_KEY_PRESSED_EVENT: 'KP_Page_Up'\n")
        self.assertEqual(self.listener.handled, [("KP_Up", ["ＡＰ 8320", "ＷＥＩＧＨＴ 5877"])])
        self.assertEqual(len(self.listener.heard), 5)


class Notifications(unittest.TestCase):
    def test_orca_43_says_each_in_one_utterance(self):
        said = ["ＨＥＡＤ", "notification 整備不完全: on.", "combo box"]
        self.assertEqual(announcements(said, 43), ["notification 整備不完全: on."])

    def test_orca_48_says_the_role_and_then_the_text(self):
        said = ["装備解除", "notification", "整備不完全: on", "ＢＯＯＳＴＥＲ", "notification", "整備不完全: off"]
        self.assertEqual(announcements(said, 48), ["notification 整備不完全: on.", "notification 整備不完全: off."])

    def test_a_role_last_of_all_waits_while_orca_is_heard_and_fails_at_the_end(self):
        said = ["notification", "整備不完全: on", "notification"]
        self.assertEqual(announcements(said, 48, whole=False), ["notification 整備不完全: on."])
        self.assertEqual(announcements(said, 48), ["notification 整備不完全: on.", "notification"])


class Step(unittest.TestCase):
    TURNED = ["notification 整備不完全: on."]

    def test_the_warnings_that_turned_announced_once_agree(self):
        self.assertEqual(step_differences("End", ["装備解除", "notification 整備不完全: on."], self.TURNED, self.TURNED),
                         [])

    def test_each_thing_a_player_must_not_hear_is_named(self):
        cases = [
            ("a notification missing", ["装備解除"], [], "Orca announced [] so far"),
            ("one too many", ["装備解除"], self.TURNED * 2, "the warnings that turned: ['notification 整備不完全: on.']"),
            ("the wrong state", ["装備解除"], ["notification 整備不完全: off."], "Orca announced ['notification 整備"),
            ("Selection deleted", ["Selection deleted", "装備解除"], self.TURNED, "Orca said ['Selection deleted'"),
            ("the part twice", ["装備解除", "装備解除"], self.TURNED, "Orca said ['装備解除'] more than once"),
        ]
        for what, said, announced, found in cases:
            with self.subTest(what):
                got = step_differences("End", said, announced, self.TURNED)
                self.assertTrue(any(found in line for line in got), f"not named: {found!r}; found {got}")


class FlatReview(unittest.TestCase):
    ENGINE = {"rows": {"ＡＰ": "ＡＰ 8320", "ＥＰ　ＯＵＴＰＵＴ": "ＥＰ　ＯＵＴＰＵＴ 4892 ／ 6000",
                       "ＤＥＦ　ＳＨＥＬＬ": "ＤＥＦ　ＳＨＥＬＬ （1592）"},
              "warnings": {"整備不完全": "off", "重量過多": "on"}}
    # Lists and boxes share the rows' lines, before them and after.
    LINES = ["ＨＥＡＤ ＨＬ－ＴＲＶ／０１０Ａ ＡＰ 8320",
             "ＥＰ　ＯＵＴＰＵＴ 4892 ／ 6000 ＯＰ－ＡＲＭＡＴ not checked",
             "ＤＥＦ　ＳＨＥＬＬ （1592）",
             "整備不完全: off 重量過多: on"]

    def test_the_rows_whole_among_other_words_agree(self):
        self.assertEqual(review_differences(self.LINES, self.ENGINE), [])

    def test_each_way_flat_review_can_be_wrong_is_named(self):
        def changed(i, line):
            return [line if j == i else old for j, old in enumerate(self.LINES)]

        cases = [
            ("a row missing", self.LINES[1:], "flat review never read 'ＡＰ 8320'"),
            ("a figure cut short", changed(0, "ＨＥＡＤ ＡＰ 832"), "never read 'ＡＰ 8320'"),
            ("a figure and more", changed(0, "ＡＰ 83200"), "never read 'ＡＰ 8320'"),
            ("a list between the caption and its figure", changed(0, "ＡＰ ＨＥＡＤ 8320"), "never read 'ＡＰ 8320'"),
            ("the last row's figure apart", changed(2, "ＤＥＦ　ＳＨＥＬＬ") + ["（1592）"],
             "never read 'ＤＥＦ　ＳＨＥＬＬ （1592）'"),
            ("a figure read apart as well", self.LINES + ["4892"], "figures apart from their rows: ['4892']"),
            ("a \"／\" read apart as well", self.LINES + ["／"], "figures apart from their rows: ['／']"),
            ("a row read twice", self.LINES + ["ＡＰ 8320"], "figures apart from their rows: ['8320']"),
            ("a warning in the other state", changed(3, "整備不完全: off 重量過多: off"), "never read '重量過多: on'"),
        ]
        for what, lines, found in cases:
            with self.subTest(what):
                got = review_differences(lines, self.ENGINE)
                self.assertTrue(any(found in line for line in got), f"not named: {found!r}; found {got}")

    def test_whole_words_only(self):
        self.assertTrue(has_words("ＨＥＡＤ ＡＰ 8320 ＯＰ", "ＡＰ 8320"))
        self.assertFalse(has_words("ＡＰ 83201", "ＡＰ 8320"))
        self.assertFalse(has_words("ＲＡＰ 8320", "ＡＰ 8320"))


if __name__ == "__main__":
    unittest.main()
