#!/usr/bin/python3
"""What assistive technology meets in a running program, through AT-SPI.

accessible_tree.py tree APP
    every object of the application, one a line: depth, role, name,
    description and states, separated by tabs.
accessible_tree.py focus APP SECONDS
    for that long, each object of the application that takes the focus, as
    the event arrives: role, name and description.
"""
import sys

import pyatspi
from gi.repository import GLib


def clean(text):
    return (text or "").replace("\t", " ").replace("\n", " ")


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def walk(node, depth):
    states = ",".join(pyatspi.stateToString(s) for s in node.getState().getStates())
    print("\t".join([str(depth), node.getRoleName(), clean(node.name), clean(node.description), states]))
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1)


def focus_events(name, seconds):
    def focused(event):
        if event.detail1 != 1:
            return
        source = event.source
        app = source.getApplication() if source is not None else None
        if app is not None and app.name == name:
            print("\t".join([source.getRoleName(), clean(source.name), clean(source.description)]), flush=True)

    pyatspi.Registry.registerEventListener(focused, "object:state-changed:focused")
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop())
    print("listening", flush=True)
    pyatspi.Registry.start()


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "tree":
        app = application(sys.argv[2])
        if app is None:
            print("no application " + sys.argv[2], file=sys.stderr)
            return 1
        walk(app, 0)
        return 0
    if len(sys.argv) == 4 and sys.argv[1] == "focus":
        focus_events(sys.argv[2], float(sys.argv[3]))
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
