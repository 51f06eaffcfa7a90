#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compresses one file with gzip at the highest level and without a time
stamp or file name, so the same input always gives the same bytes."""
import gzip
import sys

if len(sys.argv) != 3:
    sys.exit("usage: gzip-max.py INPUT OUTPUT")
with open(sys.argv[1], "rb") as src:
    data = src.read()
with open(sys.argv[2], "wb") as raw:
    with gzip.GzipFile(filename="", mode="wb", compresslevel=9, fileobj=raw, mtime=0) as out:
        out.write(data)
