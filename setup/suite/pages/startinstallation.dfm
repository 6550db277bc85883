caption $TITLE$ Setup - Ready to Install
text Setup is ready to install $TITLE$ into $TARGETDIR$.
text Click Next to begin, Back to $READYBACK$, or Cancel to leave the setup.
buttons back next cancel
