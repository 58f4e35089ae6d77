#!/usr/bin/env python3
"""Writes an Excel workbook of a heading and ROWS customers for the import benchmark.

Usage: make_xlsx.py OUT.xlsx ROWS

Six columns as a customer export has them: shared strings for names,
streets and cities, whole numbers for postcodes and date serials, and
decimals for amounts; one sheet, written with the standard library only.
"""
import sys
import zipfile

MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
RELATIONSHIPS = "http://schemas.openxmlformats.org/package/2006/relationships"
OFFICE = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
HEADER = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
CITIES = ["Milano", "Roma", "Torino", "Napoli", "Bologna", "Firenze", "Genova", "Bari"]


def workbook(out, rows):
    strings, index = [], {}

    def shared(text):
        if text not in index:
            index[text] = len(strings)
            strings.append(text)
        return index[text]

    def text(column, row, value):
        return f'<c r="{column}{row}" t="s"><v>{shared(value)}</v></c>'

    def number(column, row, value):
        return f'<c r="{column}{row}"><v>{value}</v></c>'

    lines = ['<row r="1">' + "".join(text("ABCDEF"[c], 1, h) for c, h in
                                      enumerate(["Nome", "Via", "CAP", "Città", "Data", "Importo"])) + "</row>"]
    for r in range(2, rows + 1):
        lines.append(f'<row r="{r}">' + text("A", r, f"Cliente {r}") + text("B", r, f"Via Roma {r % 500}")
                     + number("C", r, 10000 + r % 89999) + text("D", r, CITIES[r % 8])
                     + number("E", r, 44000 + r % 3000) + number("F", r, (r % 10000) / 100) + "</row>")
    sheet = f'{HEADER}<worksheet xmlns="{MAIN}"><sheetData>{"".join(lines)}</sheetData></worksheet>'
    table = (f'{HEADER}<sst xmlns="{MAIN}" count="{len(strings)}" uniqueCount="{len(strings)}">'
             + "".join(f"<si><t>{s}</t></si>" for s in strings) + "</sst>")
    kinds = "application/vnd.openxmlformats-officedocument.spreadsheetml"
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml",
                   f'{HEADER}<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
                   '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
                   '<Default Extension="xml" ContentType="application/xml"/>'
                   f'<Override PartName="/xl/workbook.xml" ContentType="{kinds}.sheet.main+xml"/>'
                   f'<Override PartName="/xl/worksheets/sheet1.xml" ContentType="{kinds}.worksheet+xml"/>'
                   f'<Override PartName="/xl/sharedStrings.xml" ContentType="{kinds}.sharedStrings+xml"/></Types>')
        z.writestr("_rels/.rels",
                   f'{HEADER}<Relationships xmlns="{RELATIONSHIPS}"><Relationship Id="rId1" '
                   f'Type="{OFFICE}/officeDocument" Target="xl/workbook.xml"/></Relationships>')
        z.writestr("xl/workbook.xml",
                   f'{HEADER}<workbook xmlns="{MAIN}" xmlns:r="{OFFICE}"><sheets>'
                   '<sheet name="Clienti" sheetId="1" r:id="rId1"/></sheets></workbook>')
        z.writestr("xl/_rels/workbook.xml.rels",
                   f'{HEADER}<Relationships xmlns="{RELATIONSHIPS}">'
                   f'<Relationship Id="rId1" Type="{OFFICE}/worksheet" Target="worksheets/sheet1.xml"/>'
                   f'<Relationship Id="rId2" Type="{OFFICE}/sharedStrings" Target="sharedStrings.xml"/>'
                   "</Relationships>")
        z.writestr("xl/worksheets/sheet1.xml", sheet)
        z.writestr("xl/sharedStrings.xml", table)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: make_xlsx.py OUT.xlsx ROWS")
    workbook(sys.argv[1], int(sys.argv[2]))
