MARLOWICK-GRID 1
# The demonstration's example: 16 samples of 100 circuits, the number of
# defective circuits in each and its proportion defective (192 defectives
# in all, Center Line 0.120). Row 0 holds the headings, column 0 the period.
size 2 16
font 8.25 0 MS Sans Serif
colwidth 0 6
colwidth 1 12
colwidth 2 12
cell 0 0 Period
cell 1 0 Number Defective
cell 2 0 Proportion Defective
cell 0 1 1
cell 1 1 15
cell 2 1 0.15
cell 0 2 2
cell 1 2 10
cell 2 2 0.10
cell 0 3 3
cell 1 3 10
cell 2 3 0.10
cell 0 4 4
cell 1 4 11
cell 2 4 0.11
cell 0 5 5
cell 1 5 10
cell 2 5 0.10
cell 0 6 6
cell 1 6 9
cell 2 6 0.09
cell 0 7 7
cell 1 7 14
cell 2 7 0.14
cell 0 8 8
cell 1 8 11
cell 2 8 0.11
cell 0 9 9
cell 1 9 11
cell 2 9 0.11
cell 0 10 10
cell 1 10 14
cell 2 10 0.14
cell 0 11 11
cell 1 11 13
cell 2 11 0.13
cell 0 12 12
cell 1 12 14
cell 2 12 0.14
cell 0 13 13
cell 1 13 14
cell 2 13 0.14
cell 0 14 14
cell 1 14 10
cell 2 14 0.10
cell 0 15 15
cell 1 15 13
cell 2 15 0.13
cell 0 16 16
cell 1 16 13
cell 2 16 0.13
