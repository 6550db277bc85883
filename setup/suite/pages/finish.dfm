# Whether to start the index program: the check box is the variable RUNAPP.
caption $TITLE$ Setup - Finished
text Setup has installed $TITLE$ in $TARGETDIR$.
check RUNAPP Start $TITLE$ now
buttons finish
