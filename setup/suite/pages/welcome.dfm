# The first page of a new installation.
caption $TITLE$ Setup
text Welcome to the $TITLE$ Setup Wizard. It installs $TITLE$ $VERSION$ of $COMPANY$ on this computer.
text Click Next to go on, or Cancel to leave the setup.
buttons next cancel
