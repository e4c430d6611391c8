#!/usr/bin/env python3
"""The layering check: the fixture's one upward include is reported by file
and line and fails the check; the real source tree passes."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SCRIPT = os.path.join(ROOT, "scripts", "check-layers.py")


def run(tree):
    return subprocess.run([sys.executable, SCRIPT, tree], capture_output=True, text=True)


class CheckLayersTest(unittest.TestCase):
    def test_an_upward_include_fails_naming_file_and_line(self):
        result = run(os.path.join(HERE, "fixture"))
        self.assertEqual(result.returncode, 1, result.stderr)
        faults = [l for l in result.stderr.splitlines() if not l.startswith("check-layers:")]
        self.assertEqual(faults, [
            'model/blocks/Block.h:4: model (layer 4) includes "../../views/basis/DesignView.h"'
            ' of views (layer 8)'])

    def test_a_folder_without_a_layer_fails(self):
        with tempfile.TemporaryDirectory() as tree:
            os.makedirs(os.path.join(tree, "neu"))
            with open(os.path.join(tree, "neu", "A.h"), "w") as header:
                header.write("#pragma once\n")
            result = run(tree)
        self.assertEqual(result.returncode, 1)
        self.assertIn("neu/ has no layer", result.stderr)

    def test_the_source_tree_passes(self):
        result = run(os.path.join(ROOT, "src"))
        self.assertEqual(result.returncode, 0, result.stderr)


if __name__ == "__main__":
    unittest.main()
