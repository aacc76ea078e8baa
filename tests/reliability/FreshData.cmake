# A fresh data folder for one reliability scenario: emptied, with the preferences of
# a player who has seen the tips already.   cmake -DDATA=<folder> -DPREFS=<file> -P FreshData.cmake
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
file(COPY "${PREFS}" DESTINATION "${DATA}")
