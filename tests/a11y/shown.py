"""What the window must show for a state of the engine, and the default assembly's
state: the tables in tests/shown, which the window tests' judge and the engine probe
read too (ShownWindow.tsv and DefaultSheet.tsv say what each line holds)."""

import os

TABLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "shown")


def _lines(name):
    """The table's lines but comments and empty ones, split into their fields."""
    with open(os.path.join(TABLES, name), encoding="utf-8") as table:
        for line in table.read().splitlines():
            if line and not line.startswith("#"):
                yield line.split("\t")


def shown_text(value, form):
    """A value as its label shows it."""
    return f"（{value}）" if form == "bracketed" else value


class Description:
    """ShownWindow.tsv, read."""

    def __init__(self):
        self.lists, self.boxes, self.rows, self.warnings = [], {}, [], []
        for kind, *f in _lines("ShownWindow.tsv"):
            if kind == "list":
                self.lists.append(dict(zip(("slot", "list", "caption_label", "caption", "description_label"), f)))
            elif kind == "box":
                self.boxes[f[0]] = f[1]
            elif kind == "row":  # a value label, what it shows and how, for each value
                values = [tuple(f[2:5])] + ([tuple(f[6:9])] if len(f) == 9 else [])
                self.rows.append({"caption_label": f[0], "caption": f[1], "values": values,
                                  "separator": f[5] if len(f) == 9 else None})
            elif kind == "heading":
                self.rows.append({"caption_label": f[0], "caption": f[1], "values": [], "separator": None})
            elif kind == "warning":
                self.warnings.append(dict(zip(("warning", "label", "text"), f)))
            else:
                raise ValueError(f"ShownWindow.tsv: no kind of line {kind!r}")

    def texts(self):
        """objectName -> text of every caption and warning label."""
        texts = {entry["caption_label"]: entry["caption"] for entry in self.lists + self.rows}
        texts.update({warning["label"]: warning["text"] for warning in self.warnings})
        return texts

    def spec_lines(self, values):
        """The ＳＰＥＣ page as a reader reads it, top to bottom, given what each row's
        value labels show (caption label -> texts, as the engine probe prints them)."""
        return [" ".join([row["caption"]] + ([" ／ ".join(values[row["caption_label"]])] if row["values"] else []))
                for row in self.rows]

    def nameless(self):
        """The value and "／" labels, which a reader hears only within their row."""
        return [label for row in self.rows for label, _, _ in row["values"]] + \
            [row["separator"] for row in self.rows if row["separator"]]

    def default_spec_lines(self):
        """The ＳＰＥＣ page of the default assembly (DefaultSheet.tsv)."""
        default = {f[0]: f[1] for kind, *f in _lines("DefaultSheet.tsv") if kind == "value"}
        return self.spec_lines({row["caption_label"]: [shown_text(default[value], form)
                                                       for _, value, form in row["values"]]
                                for row in self.rows})


DESCRIPTION = Description()
