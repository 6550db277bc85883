# A run over an installed copy: the check box is the variable REMOVE.
caption $TITLE$ Setup - Maintenance
text $TITLE$ is installed in $TARGETDIR$.
check REMOVE Remove $TITLE$ from this computer
buttons next cancel
