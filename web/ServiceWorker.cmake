# Writes the service worker from its template: the list of the page's files, and a cache name
# made from the version and the files' contents. Run with -DSITE_DIR, -DSITE_FILES (names
# separated by commas), -DVERSION and -DTEMPLATE.
string(REPLACE "," ";" SITE_FILES "${SITE_FILES}")
set(contents "")
foreach(file ${SITE_FILES})
  file(SHA1 ${SITE_DIR}/${file} hash)
  string(APPEND contents "${file}:${hash};")
endforeach()
string(SHA1 SITE_VERSION "${contents}")
string(SUBSTRING ${SITE_VERSION} 0 12 SITE_VERSION)
list(JOIN SITE_FILES "', '" SITE_FILE_LIST)
set(SITE_FILE_LIST "'${SITE_FILE_LIST}'")
configure_file(${TEMPLATE} ${SITE_DIR}/sw.js @ONLY)
