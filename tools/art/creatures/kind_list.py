"""The game's kind list (src/common/kind_list.inc) as the generators read it: the members of a family,
so that a picture table and the family it draws cannot drift apart."""

import os
import re

_LIST = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "src", "common", "kind_list.inc")


def members(family):
    """The kinds whose parent is `family`, in the order of the list."""
    with open(_LIST, encoding="utf-8") as f:
        return [m.group(1) for m in (re.match(r"KIND\((\w+), (\w+),", line) for line in f) if m and m.group(2) == family]
