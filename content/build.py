#!/usr/bin/python3
"""Makes the game's resources from the text sources in this folder; see docs/content.md."""

import sys

from builder.cli import main

if __name__ == "__main__":
    sys.exit(main())
