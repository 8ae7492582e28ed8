#!/usr/bin/python3
"""Reads the running game through the desktop's accessibility bus (AT-SPI),
as a screen reader does: the turn text, the board's squares with what stands
on them, and the status line's description over a few seconds of play.
Prints what it read; exits non-zero with a reason when something is missing."""
import sys
import time

import pyatspi


def find(node, predicate):
    if predicate(node):
        return node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None or child.getRole() == pyatspi.ROLE_LIST_ITEM:
            continue
        found = find(child, predicate)
        if found is not None:
            return found
    return None


def application():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and "rovu" in (app.name or "").lower():
                return app
        time.sleep(0.1)
    sys.exit("the game is not on the accessibility bus")


def named(app, name):
    node = find(app, lambda n: n.name == name)
    if node is None:
        sys.exit(f'no object named "{name}"')
    return node


def main():
    app = application()
    turn = named(app, "Player to move")
    print(f"turn: {turn.description}")
    if not turn.description:
        sys.exit("the turn is not told")

    board = named(app, "Board")
    print(f"board: {pyatspi.Accessible.getRoleName(board)} of {board.childCount} squares")
    if board.childCount != 77:
        sys.exit(f"the board has {board.childCount} squares, not 77")
    for i in range(board.childCount):
        print(f"  {board.getChildAtIndex(i).name}")

    status = named(app, "Status line")
    heard = []
    deadline = time.time() + 20
    while time.time() < deadline and len(heard) < 3:
        said = status.description
        if said and (not heard or heard[-1] != said):
            heard.append(said)
            print(f"status: {said}")
        time.sleep(0.05)
    if len(heard) < 3:
        sys.exit("the status line did not change with the computer's moves")


main()
