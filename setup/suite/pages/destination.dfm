# Where to install: the folder is the variable TARGETDIR; Browse picks
# another folder and keeps the product's own folders below it.
caption $TITLE$ Setup - Destination Folder
text Setup installs $TITLE$ into the folder below. Type or browse to another folder to install it there.
folder TARGETDIR Destination folder:
buttons back next cancel
