"""Prints a table's "records" or its "deleted" ones: a line each, every value in hexadecimal."""
import sys

import dbfread


class AsStored(dbfread.FieldParser):
    def parse(self, field, data):
        if field.type == "M":
            return (self.parseM(field, data) or "").encode("latin-1")
        return data.rstrip(b" ")


path, which = sys.argv[1:]
table = dbfread.DBF(path, encoding="latin-1", parserclass=AsStored, recfactory=None)
for record in getattr(table, which):
    print("".join(value.hex() + "," for _, value in record))
