#!/usr/bin/python3
"""Prints libzip's table of error texts (zip_err_str.c) from the comments of its zip.h, as its
own build makes it: each "#define ZIP_ER_NAME n /* T text */" gives the text and its kind T
(N: none, S: the system's, Z: zlib's).
  web/libzip/error_strings.py lib/zip.h >zip_err_str.c"""
import re
import sys

errors = re.findall(r"#define ZIP_ER_[A-Z_]+ [0-9]+[ \t]+/\*[ \t]*([NSZ]) ([-0-9a-zA-Z ']*)\*/",
                    open(sys.argv[1], encoding="utf-8").read())
if not errors:
    sys.exit(f"{sys.argv[1]}: no error codes found")
print('#include "zipint.h"\n\nconst char * const _zip_err_str[] = {')
print("".join(f'    "{text.strip()}",\n' for _, text in errors) + "};\n")
print("const int _zip_nerr_str = sizeof(_zip_err_str) / sizeof(_zip_err_str[0]);\n")
print("#define N ZIP_ET_NONE\n#define S ZIP_ET_SYS\n#define Z ZIP_ET_ZLIB\n")
print("const int _zip_err_type[] = {\n" + "".join(f"    {kind},\n" for kind, _ in errors) + "};")
