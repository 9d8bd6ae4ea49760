# The version and its date have one home, the package's changelog (debian/changelog). From it come:
#   QUILLORY_VERSION        the newest entry's version as written, e.g. "1:1.0.0-1~deb12u1", which
#                           --version prints
#   QUILLORY_CMAKE_VERSION  its upstream part's leading numbers, e.g. "1.0.0", for project()
#   QUILLORY_DATE           the newest entry's date, YYYY-MM-DD, for the manual page
#   QUILLORY_RELEASES_XML   every entry as an AppStream <release>, newest first, for the metainfo
set(quillory_changelog ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${quillory_changelog})
file(STRINGS ${quillory_changelog} quillory_changelog_lines)

# A Debian version: an optional epoch, then an upstream version that begins with a digit, then an
# optional revision after the last hyphen; letters, digits and . + ~ - : only.
set(quillory_debian_version "([0-9]+:)?[0-9][A-Za-z0-9.+~:-]*")
set(quillory_month_numbers Jan 01 Feb 02 Mar 03 Apr 04 May 05 Jun 06 Jul 07 Aug 08 Sep 09 Oct 10
                           Nov 11 Dec 12)

set(QUILLORY_RELEASES_XML "")
unset(QUILLORY_VERSION)
unset(quillory_entry_version)
foreach(line IN LISTS quillory_changelog_lines)
    if(line MATCHES "^quillory \\(([^)]*)\\) ([^;]*);")
        set(quillory_entry_version ${CMAKE_MATCH_1})
        set(quillory_entry_distribution ${CMAKE_MATCH_2})
        if(NOT quillory_entry_version MATCHES "^${quillory_debian_version}$")
            message(FATAL_ERROR "debian/changelog gives the version \"${quillory_entry_version}\", "
                "which is not a Debian version: it begins with a digit (after an epoch such as "
                "\"1:\") and holds only letters, digits and the characters \".+~-:\".")
        endif()
    elseif(line MATCHES "^[a-z0-9]" AND NOT line MATCHES "^(Local variables|vim):")
        message(FATAL_ERROR "debian/changelog has the entry \"${line}\", which is not one of "
            "Quillory's: each entry begins \"quillory (VERSION) DISTRIBUTION; urgency=...\".")
    elseif(line MATCHES "^ -- .*  [A-Z][a-z][a-z], +([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) "
           AND DEFINED quillory_entry_version)
        set(day ${CMAKE_MATCH_1})
        set(year ${CMAKE_MATCH_3})
        list(FIND quillory_month_numbers ${CMAKE_MATCH_2} month_index)
        if(month_index EQUAL -1 OR day GREATER 31)
            message(FATAL_ERROR "debian/changelog dates the entry of ${quillory_entry_version} "
                "\"${line}\", which does not read as a date such as \"Tue, 15 Dec 2026 04:50:00 +0000\".")
        endif()
        math(EXPR month_index "${month_index} + 1")
        list(GET quillory_month_numbers ${month_index} month)
        if(day LESS 10)
            set(day 0${day})
        endif()
        set(date ${year}-${month}-${day})
        # An entry not yet released (dch's UNRELEASED) is the software centres' development one.
        set(type stable)
        if(quillory_entry_distribution STREQUAL "UNRELEASED")
            set(type development)
        endif()
        string(APPEND QUILLORY_RELEASES_XML
            "    <release version=\"${quillory_entry_version}\" date=\"${date}\" type=\"${type}\"/>\n")
        if(NOT DEFINED QUILLORY_VERSION)
            set(QUILLORY_VERSION ${quillory_entry_version})
            set(QUILLORY_DATE ${date})
        endif()
        unset(quillory_entry_version)
    endif()
endforeach()
if(NOT DEFINED QUILLORY_VERSION)
    message(FATAL_ERROR "debian/changelog has no whole entry: it begins with a line such as "
        "\"quillory (1.0.0) unstable; urgency=medium\" and ends with a line such as "
        "\" -- Name <address>  Tue, 15 Dec 2026 04:50:00 +0000\".")
endif()

# CMake's own version takes up to four numbers: the upstream version's leading ones.
string(REGEX REPLACE "^[0-9]+:" "" quillory_upstream_and_revision ${QUILLORY_VERSION})
string(REGEX MATCH "^[0-9]+(\\.[0-9]+)?(\\.[0-9]+)?(\\.[0-9]+)?" QUILLORY_CMAKE_VERSION
       ${quillory_upstream_and_revision})
