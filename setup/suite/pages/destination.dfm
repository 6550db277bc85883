# Where to install: the folder is the variable TARGETDIR.
caption $TITLE$ Setup - Destination Folder
text Setup installs $TITLE$ into the folder below. Type another folder to install it there.
edit TARGETDIR Destination folder:
buttons back next cancel
