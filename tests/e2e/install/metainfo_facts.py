#!/usr/bin/env python3
"""Prints what software centres read from a metainfo file, one fact a line:
`KEY VALUE`, with the languages a text is given in as `KEY LANG...`."""
import sys
import xml.etree.ElementTree as ET

LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def langs(elements):
    return " ".join(sorted({e.get(LANG, "C") for e in elements}))


root = ET.parse(sys.argv[1]).getroot()
print("type", root.get("type"))
for key in ("id", "metadata_license", "project_license", "name"):
    print(key, root.findtext(key))
print("launchable", root.find("launchable").get("type"), root.findtext("launchable"))
print("summary", langs(root.findall("summary")))
print("description", langs(root.findall("description/p")))
print("content_rating", root.find("content_rating").get("type"))
developer = root.find("developer")
print("developer", developer.get("id"), developer.findtext("name"))
print("developer_name", root.findtext("developer_name"))
print("icon", root.find("icon").get("type"), root.findtext("icon"))
for url in root.findall("url"):
    print("url", url.get("type"), url.text)
for colour in root.findall("branding/color"):
    print("branding", colour.get("type"), colour.get("scheme_preference"), colour.text)
for relation in ("requires", "supports"):
    for item in root.find(relation) or []:
        print(relation, item.tag, item.get("compare", "-"), item.text)
for release in root.findall("releases/release"):
    print("release", release.get("version"), release.get("date"))
    print("release_items", release.get("version"), len(release.findall("description/ul/li")))
for shot in root.findall("screenshots/screenshot"):
    print("screenshot", shot.findtext("image"), langs(shot.findall("caption")))
