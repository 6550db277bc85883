caption $TITLE$ Setup
progress
