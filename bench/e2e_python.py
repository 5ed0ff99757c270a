#!/usr/bin/env python3
"""Daily rainfall of many stations into .srs files, the way a user would script it: the standard
library only, six downloads at a time. The reference the end-to-end benchmark compares with.

usage: e2e_python.py BASE_URL FROM TO OUTPUT_DIR < codes
"""
import calendar
import concurrent.futures
import os
import sys
import urllib.parse
import urllib.request
import xml.etree.ElementTree as ET


def fmt(value):
    # "%g", with the exponent written in three digits as the program writes it.
    text = "%g" % value
    if "e" in text:
        mantissa, exponent = text.split("e")
        text = "%se%s%03d" % (mantissa, exponent[0], int(exponent[1:]))
    return text


def download(base, code, start, end, folder):
    url = "%s/nereoservices/vez.asmx/Chuvas?iEstacao=%s&strDataInicial=%s&strDataFinal=%s" % (
        base, urllib.parse.quote(code), start, end)
    with urllib.request.urlopen(url, timeout=120) as reply:
        root = ET.fromstring(reply.read())
    values = {}
    for row in root.iter():
        if row.tag.rsplit("}", 1)[-1] != "Chuvas":
            continue
        fields = {child.tag.rsplit("}", 1)[-1]: (child.text or "") for child in row}
        if fields.get("NivelConsistencia") != "1" or "Data" not in fields:
            continue
        date = fields["Data"]
        year, month = int(date[0:4]), int(date[5:7])
        for day in range(1, calendar.monthrange(year, month)[1] + 1):
            text = fields.get("Chuva%02d" % day)
            if text is not None:
                values[(year, month, day)] = float(text) if text.strip() else 0.0
    if not values:
        return None
    path = os.path.join(folder, code + ".srs")
    with open(path, "w", newline="\r\n") as out:
        for (year, month, day), value in sorted(values.items()):
            out.write("%02d/%02d/%04d\t%s\n" % (day, month, year, fmt(value)))
    return path


def main():
    base, start, end, folder = sys.argv[1:5]
    codes = [line.strip() for line in sys.stdin if line.strip()]
    os.makedirs(folder, exist_ok=True)
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=6) as pool:
        futures = {pool.submit(download, base, code, start, end, folder): code for code in codes}
        for future in concurrent.futures.as_completed(futures):
            try:
                path = future.result()
                if path:
                    print(path)
            except Exception as error:  # noqa: BLE001 - report and go on, like the tool
                failed += 1
                print("%s: failed: %s" % (futures[future], error), file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
