# The publisher's settings. The application's id names the menu entry, the
# metainfo file and the icon. It and the home page lie under example.org, the
# domain reserved for examples, as the site address does under .example:
# whoever publishes Kelvora under a domain of their own sets them here, and
# the Homepage field of debian/control to the same home page.
set(KELVORA_APP_ID org.example.kelvora)
set(KELVORA_HOMEPAGE https://kelvora.example.org/)
# Optional: where users report bugs and browse the sources. The metainfo
# names each one that is set.
set(KELVORA_BUGTRACKER "")
set(KELVORA_VCS_BROWSER "")
# Where the pictures of docs/ are served, for the metainfo's screenshots.
set(KELVORA_SCREENSHOTS https://kelvora.example.org/docs)
