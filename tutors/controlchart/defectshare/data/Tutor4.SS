MARLOWICK-GRID 1
# The p-chart's worked example: a maker of electronic circuits samples 100
# circuits at each of 16 time periods and counts the defective ones. Row r
# holds sample r: column 1 its number, column 2 its defective circuits. They
# add up to 192, so the Center Line is 192 / (100 x 16) = 0.12; with 2-sigma
# limits the UCL is 0.185 and the LCL 0.055. The lecture pages and the
# demonstration read the counts from here.
size 2 16
font 8.25 0 MS Sans Serif
colwidth 0 5
colwidth 1 8
colwidth 2 11
cell 0 0 period
cell 1 0 Sample
cell 2 0 # Defective
cell 0 1 1
cell 0 2 2
cell 0 3 3
cell 0 4 4
cell 0 5 5
cell 0 6 6
cell 0 7 7
cell 0 8 8
cell 0 9 9
cell 1 1 1
cell 2 1 15
cell 1 2 2
cell 2 2 10
cell 1 3 3
cell 2 3 10
cell 1 4 4
cell 2 4 11
cell 1 5 5
cell 2 5 10
cell 1 6 6
cell 2 6 9
cell 1 7 7
cell 2 7 14
cell 1 8 8
cell 2 8 11
cell 1 9 9
cell 2 9 11
cell 1 10 10
cell 2 10 14
cell 1 11 11
cell 2 11 13
cell 1 12 12
cell 2 12 14
cell 1 13 13
cell 2 13 14
cell 1 14 14
cell 2 14 10
cell 1 15 15
cell 2 15 13
cell 1 16 16
cell 2 16 13
