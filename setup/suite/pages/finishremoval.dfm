# The end of a removal: nothing is left to start.
caption $TITLE$ Setup - Removed
text Setup has removed $TITLE$ from this computer.
buttons finish
