"""Fails when a test of a build folder has no time limit.

Usage: time_limits_check.py CTEST BUILD_DIR. Reads the test list as ctest
gives it, with each test's properties; a test without a positive TIMEOUT is
named.
"""
import json
import subprocess
import sys


def main():
    ctest, build_dir = sys.argv[1:3]
    listing = subprocess.run(
        [ctest, "--test-dir", build_dir, "--show-only=json-v1"],
        check=True, capture_output=True, text=True).stdout
    tests = json.loads(listing)["tests"]
    if not tests:
        sys.exit(f"ctest lists no tests in {build_dir}")
    unlimited = []
    for test in tests:
        limits = [float(p["value"]) for p in test.get("properties", [])
                  if p["name"] == "TIMEOUT"]
        if not limits or limits[0] <= 0:
            unlimited.append(test["name"])
    if unlimited:
        sys.exit("tests without a time limit:\n  " + "\n  ".join(unlimited))
    print(f"{len(tests)} tests, each with a time limit")


if __name__ == "__main__":
    main()
