# A removal chosen on the maintenance page, before it starts.
caption $TITLE$ Setup - Ready to Remove
text Setup is ready to remove $TITLE$ from $TARGETDIR$, with its shortcuts and menu entries.
text Click Next to remove it, Back to change your choice, or Cancel to leave the setup.
buttons back next cancel
