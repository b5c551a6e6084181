# Writes the bytes of INPUT into OUTPUT as C++ string literals, one literal per
# line of the text. Every byte becomes a hex escape, so no character of the
# text (quotes, backslashes, UTF-8) needs any care from whoever edits it.
# Run as: cmake -DINPUT=<text file> -DOUTPUT=<.inc file> -P embed_text.cmake
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
string(REPLACE "\\x0a" "\\x0a\"\n\"" escaped "${escaped}")
file(WRITE "${OUTPUT}" "// Generated from ${INPUT} at build time; edit that file, not this one.\n\"${escaped}\"\n")
