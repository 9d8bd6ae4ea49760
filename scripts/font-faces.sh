# shellcheck shell=bash
# The faces Quillory's windows and pages name, each with the installed face that must draw it
# (NAMED=STAND-IN): "MS Mincho" and "MS Sans Serif" through Quillory's own font alias, "Times New
# Roman" through fontconfig's own. scripts/install.sh checks them in a checkout, the package's
# test in the package.
font_faces=("MS Sans Serif=Liberation Sans Narrow" "MS Mincho=IPAMincho"
    "Times New Roman=Liberation Serif")
